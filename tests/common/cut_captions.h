// The buttons of a window that cannot show their caption whole: for the
// window tests that hold every caption readable on a small screen.
#pragma once
#include <string>
#include <vector>

class QWidget;

namespace common_test {

// Each visible button whose text is wider than the room its style leaves
// inside it, as its name, its caption and both widths.
std::vector<std::string> CutCaptions(QWidget& window);

}  // namespace common_test
