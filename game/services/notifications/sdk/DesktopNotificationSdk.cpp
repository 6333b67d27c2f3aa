/*
 * Shows due notifications while the game runs: Create checks for a bus and starts libnotify, the
 * constructor registers ShowDue as a poller, and each poll handles what has come due and takes it
 * off the inherited pending list through Delivered. The destructor removes the poller and shuts
 * libnotify down.
 */
#include "game/services/notifications/sdk/DesktopNotificationSdk.h"

#include "engine/log/Log.h"

#include <libnotify/notify.h>

#include <cstdlib>
#include <filesystem>

namespace game {

bool DesktopNotificationSdk::HasSessionBus() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing.
    return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ec);
}

std::unique_ptr<DesktopNotificationSdk> DesktopNotificationSdk::Create(EventRecorder& recorder,
                                                                       SdkDispatcher& dispatcher,
                                                                       const ServicesClock& clock) {
    if (!HasSessionBus()) return nullptr;
    if (!notify_is_initted() && !notify_init("Brimwarden")) {
        engine::Log::Warning("[Vexaro SDK] Desktop notifications cannot start; they are recorded only");
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<DesktopNotificationSdk>(new DesktopNotificationSdk(recorder, dispatcher, clock));
}

DesktopNotificationSdk::DesktopNotificationSdk(EventRecorder& recorder, SdkDispatcher& dispatcher,
                                               const ServicesClock& clock)
    : LocalNotificationSdk(recorder), _dispatcher(dispatcher), _clock(clock) {
    _poller = _dispatcher.AddPoller([this] { ShowDue(); });
}

DesktopNotificationSdk::~DesktopNotificationSdk() {
    // The poller captures this, so it has to go before the object does.
    _dispatcher.RemovePoller(_poller);
    notify_uninit();
}

void DesktopNotificationSdk::ShowDue() {
    if (Pending().empty()) return;
    const LocalDateTime now = _clock.Now();
    // Iterates over a copy, because Delivered erases from the list behind Pending() and would
    // invalidate the loop's iterators.
    for (const LocalNotification& notification : std::vector<LocalNotification>(Pending())) {
        if (notification.FireAt > now) continue;
        Show(notification);
        Delivered(notification.Id);
    }
}

bool DesktopNotificationSdk::Show(const LocalNotification& notification) {
    NotifyNotification* shown = notify_notification_new(notification.Title.c_str(), notification.Body.c_str(), nullptr);
    GError* error = nullptr;
    const bool ok = notify_notification_show(shown, &error);
    if (!ok) {
        engine::Log::Warning("[Vexaro SDK] A desktop notification could not be shown: {}",
                             error ? error->message : "no reason given");
        // GLib leaves a returned error to the caller to free.
        if (error) g_error_free(error);
    }
    // notify_notification_new hands over a reference, released here whether or not the show
    // succeeded.
    g_object_unref(G_OBJECT(shown));
    return ok;
}

}  // namespace game
