#include "platform/qt/key_lock_watcher.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QTimer>

#include <cstdlib>
#include <memory>
#include <string>

#include <xcb/xcb.h>
// The XKB header names a field "explicit", a C++ keyword.
#define explicit xkb_explicit
#include <xcb/xkb.h>
#undef explicit

#include "platform/ui/host.h"

namespace velmora::qt {

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

// The indicators by the names XKB keymaps give them, with the key each one shows.
struct Indicator {
    const char* name;
    unsigned key;
};
constexpr Indicator kIndicators[3] = {
    {"Caps Lock", platform::ui::lock::Caps},
    {"Num Lock", platform::ui::lock::Num},
    {"Scroll Lock", platform::ui::lock::Scroll},
};

xcb_connection_t* X11Connection()
{
    auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return app ? app->connection() : nullptr;
}

}  // namespace

KeyLockWatcher::KeyLockWatcher(QObject* parent) : QObject(parent)
{
    xcb_connection_t* c = X11Connection();
    if (!c)
        return;
    Reply<xcb_xkb_use_extension_reply_t> use(
        xcb_xkb_use_extension_reply(c, xcb_xkb_use_extension(c, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), nullptr));
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_xkb_id);
    if (!use || !use->supported || !extension || !extension->present)
        return;
    xcb_intern_atom_cookie_t cookies[3];
    for (int i = 0; i < 3; ++i)
        cookies[i] = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::char_traits<char>::length(kIndicators[i].name)),
                                     kIndicators[i].name);
    for (int i = 0; i < 3; ++i) {
        Reply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(c, cookies[i], nullptr));
        m_atoms[i] = atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    // Only the indicator events are changed in this client's selection; Qt's own
    // choice of the other keyboard events stays as it is.
    xcb_xkb_select_events(c, XCB_XKB_ID_USE_CORE_KBD, XCB_XKB_EVENT_TYPE_INDICATOR_STATE_NOTIFY, 0,
                          XCB_XKB_EVENT_TYPE_INDICATOR_STATE_NOTIFY, 0, 0, nullptr);
    xcb_flush(c);
    m_connection = c;
    m_firstEvent = extension->first_event;
    QCoreApplication::instance()->installNativeEventFilter(this);
    Read();
}

KeyLockWatcher::~KeyLockWatcher()
{
    if (m_connection && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void KeyLockWatcher::Read()
{
    m_readPending = false;
    auto* c = static_cast<xcb_connection_t*>(m_connection);
    if (!c)
        return;
    xcb_xkb_get_named_indicator_cookie_t cookies[3];
    for (int i = 0; i < 3; ++i)
        cookies[i] = xcb_xkb_get_named_indicator(c, XCB_XKB_ID_USE_CORE_KBD, XCB_XKB_LED_CLASS_DFLT_XI_CLASS,
                                                 XCB_XKB_ID_DFLT_XI_ID, m_atoms[i]);
    unsigned keys = 0;
    for (int i = 0; i < 3; ++i) {
        Reply<xcb_xkb_get_named_indicator_reply_t> reply(xcb_xkb_get_named_indicator_reply(c, cookies[i], nullptr));
        if (reply && reply->found && reply->on)
            keys |= kIndicators[i].key;
    }
    if (keys == m_keys)
        return;
    m_keys = keys;
    if (m_changed)
        m_changed();
}

bool KeyLockWatcher::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (!m_connection || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // Every XKB event has the extension's one event code, its own kind in the byte after.
    if ((event->response_type & 0x7F) != m_firstEvent || event->pad0 != XCB_XKB_INDICATOR_STATE_NOTIFY)
        return false;
    // Read the indicators once the event has been handled, not inside Qt's dispatch;
    // the event goes on to Qt either way.
    if (!m_readPending) {
        m_readPending = true;
        QTimer::singleShot(0, this, [this] { Read(); });
    }
    return false;
}

}  // namespace velmora::qt
