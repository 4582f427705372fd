#pragma once
// The top-level windows on the screen and their titles, as the start-up check needs them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace windows {

struct TopLevelWindow {
    std::string title;     // UTF-8, exactly as the window bears it
    bool visible = false;  // shown (also when minimised); false for a hidden window
};

class WindowListProvider {
public:
    virtual ~WindowListProvider() = default;
    // The top-level windows from the top of the stacking order down.
    virtual std::vector<TopLevelWindow> windows() = 0;
};

// The windows of the X display named by $DISPLAY. A window manager's frames are looked through
// to the client window that bears the title (_NET_WM_NAME, else WM_NAME). A window counts as
// visible when it is viewable or minimised (iconic); withdrawn (hidden) windows do not. Without
// a display the list is empty.
class X11WindowListProvider : public WindowListProvider {
public:
    std::vector<TopLevelWindow> windows() override;
};

// A fixed list, for tests.
class FixedWindowListProvider : public WindowListProvider {
public:
    explicit FixedWindowListProvider(std::vector<TopLevelWindow> list) : list_(std::move(list)) {}
    std::vector<TopLevelWindow> windows() override { return list_; }

private:
    std::vector<TopLevelWindow> list_;
};

// The provider the programs ask: the X11 one unless another was installed (null restores it).
WindowListProvider& CurrentWindowListProvider();
void SetWindowListProvider(std::shared_ptr<WindowListProvider> provider);

// True when a visible top-level window bears exactly this title (whole text, case-sensitive).
// Windows with an empty title are passed over.
bool HasVisibleWindowTitled(std::string_view title, WindowListProvider& provider);
bool HasVisibleWindowTitled(std::string_view title);

}  // namespace windows
