// A tour of every window of Tarvisk for the tests of the rules all windows
// share (keys, focus, placement, title bar): each window is opened the way
// the program opens it and a test body runs inside its showing. The windows
// created on demand come first, then every window the start-up creates
// (found, not listed, so a new window is in the tour). Needs the windows of
// AppWindowsFixture and the main window shown. GUI thread only.
#pragma once

#include <QObject>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class TFormBase;

namespace everywindow {

using Body = std::function<void(TFormBase&)>;

// The windows created at start-up, the main window among them.
inline constexpr size_t kLongLived = 36;
// The windows created on demand, in the order of the tour.
extern const std::vector<std::string> kOnDemand;

// Delivers what is queued (focus moves, deferred handlers).
void Settle();

std::string NameOf(const QObject& object);

// Every window with body run inside its showing: the main window as it is
// shown, the others modally as the menus show them, each opened by the
// program's own path. Returns the names of the windows.
std::vector<std::string> ForEachWindow(const Body& body);

// Opens a window and runs body inside its modal showing; pressInOwner, when
// set, is what is pressed in the modal window that opens it.
void Inside(const std::string& name, const std::function<void()>& open, const Body& body,
            const std::function<void()>& pressInOwner = {});

}  // namespace everywindow
