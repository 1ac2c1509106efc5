// The state of the Caps Lock, Num Lock and Scroll Lock keys, read from the X server's
// keyboard extension (XKB) through the X connection Qt already holds, and followed
// through the extension's indicator events. Where the session is not X11 (Wayland,
// the offscreen platform) nothing can be read and no key counts as on.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <cstdint>
#include <functional>

namespace velmora::qt {

class KeyLockWatcher : public QObject, public QAbstractNativeEventFilter {
public:
    explicit KeyLockWatcher(QObject* parent = nullptr);
    ~KeyLockWatcher() override;

    // Whether the keys can be read in this session.
    bool Available() const { return m_connection != nullptr; }
    // platform::ui::lock bits of the keys that are on.
    unsigned Keys() const { return m_keys; }
    // Called after the keys changed.
    void OnChange(std::function<void()> changed) { m_changed = std::move(changed); }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void Read();

    void* m_connection = nullptr;  // xcb_connection_t, owned by Qt
    std::uint8_t m_firstEvent = 0;  // the extension's first event code
    std::uint32_t m_atoms[3] = {};  // "Caps Lock", "Num Lock", "Scroll Lock"
    unsigned m_keys = 0;
    bool m_readPending = false;
    std::function<void()> m_changed;
};

}  // namespace velmora::qt
