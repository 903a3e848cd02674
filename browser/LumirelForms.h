#pragma once

// The program's windows, created once at start-up in their fixed order: the
// main window first (its creation handler runs before the others exist), then
// the seven secondary windows, hidden.
void CreateProgramForms();
