// What the program's start does between the application object and the
// event loop: the application's name and fonts, and the secondary windows
// handed to the main window (which enables the menu items that open them).
#pragma once

#include "maker/gui/form1.h"
#include "maker/gui/secondary_windows.h"

namespace maker_gui {

// The application's name (shown by windows without a title of their own)
// and the stored Windows font names mapped to installed fonts.
void SetUpMakerApplication();

// Gives the main window each secondary window it opens or reports to.
void AttachSecondaryWindows(TForm1& form, SecondaryWindows& windows);

}  // namespace maker_gui
