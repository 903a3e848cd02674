#pragma once

// Every modal box, dialog and popup menu of the program runs through one seam,
// so that tests can answer them without a screen.
//
// A request describes one modal interaction and knows how to run it on the
// screen (Execute). The seam in force decides: the screen seam calls Execute;
// a test's seam reads the request and answers it (return value, plus any values
// the request carries back, such as a chosen colour).

// Results of modal interactions.
using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;

class TModalRequest {
public:
    virtual ~TModalRequest() = default;
    // Shows it on the screen and waits for the user's answer.
    virtual TModalResult Execute() = 0;
};

class TModalSeam {
public:
    virtual ~TModalSeam() = default;
    virtual TModalResult Run(TModalRequest& request) = 0;
};

// Runs a request through the seam in force. While it runs, the application's
// idle event is held back, as the system's own modal loops do.
TModalResult RunModal(TModalRequest& request);

// Installs a seam (tests); nullptr puts the screen back. Returns the previous
// seam, nullptr for the screen.
TModalSeam* SetModalSeam(TModalSeam* seam);

// How many modal requests are running now (nested ones count).
int ModalDepth();
