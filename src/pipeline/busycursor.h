#pragma once

namespace tavelorn {

/// Shows the busy mouse cursor for as long as it lives (when there is a screen at all).
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    bool shown_ = false;
};

} // namespace tavelorn
