#pragma once

// The rules of the slide shows that need no controls.
namespace SlideShow {

// The timer interval for a seconds value: 0 gives 100 ms, any other value
// that many seconds. Both shows read the main window's seconds field by it.
constexpr int IntervalFor(int seconds) { return seconds == 0 ? 100 : seconds * 1000; }

// The show may start unless the last file is selected without repeat; with
// nothing selected (-1) it may.
constexpr bool MayStart(bool repeat, int itemIndex, int count) {
    return repeat || itemIndex != count - 1;
}

}  // namespace SlideShow
