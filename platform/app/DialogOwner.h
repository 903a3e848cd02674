#pragma once

class QWidget;

// Makes a dialog a transient of the program's window in front (the main form
// when none is active), so that the window system keeps it above that window,
// even one that stays on top. The owner is not the dialog's parent widget: a
// window disabled while its dialog runs would disable the dialog too.
void KeepAboveOwner(QWidget* dialog);
