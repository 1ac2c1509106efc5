// Positions and sizes. Controls of a dialog are placed in dialog units (the host
// turns them into pixels by the dialog font's metrics); frames in pixels.
#pragma once

namespace platform::ui {

struct Point {
    int x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    int x = 0, y = 0, cx = 0, cy = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace platform::ui
