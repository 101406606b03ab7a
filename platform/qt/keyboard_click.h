// A grid's or list box's click also runs when its current cell or item
// moves by keyboard, so the handlers that follow the current item see every
// move, whether by mouse or by key.
#pragma once
#include <functional>

class QAbstractItemView;

namespace platform {

// Runs handler after each key press that moves the view's current index
// (arrows, paging, Home and End, a letter that jumps, or a key handler of
// the program that moves the cursor). The mouse click stays bound as it was.
void ClickOnKeyMove(QAbstractItemView* view, std::function<void()> handler);

}  // namespace platform
