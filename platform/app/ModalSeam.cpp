/*
 * Routes each modal request to the installed seam, or to the request's own Execute when none is
 * set, and counts those still running.
 */
#include "platform/app/ModalSeam.h"

namespace {

TModalSeam* installedSeam = nullptr;
int modalDepth = 0;

}  // namespace

TModalResult RunModal(TModalRequest& request) {
    // Lowering the count in a destructor keeps it right when Run or Execute throws.
    struct DepthGuard {
        DepthGuard() { ++modalDepth; }
        ~DepthGuard() { --modalDepth; }
    } guard;
    return installedSeam != nullptr ? installedSeam->Run(request) : request.Execute();
}

TModalSeam* SetModalSeam(TModalSeam* seam) {
    TModalSeam* previous = installedSeam;
    installedSeam = seam;
    return previous;
}

int ModalDepth() { return modalDepth; }
