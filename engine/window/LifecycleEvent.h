#pragma once

namespace engine {

// The application's moments that the game must react to at once (save on the way to the background).
enum class LifecycleEvent {
    FocusLost,
    FocusGained,
    WillEnterBackground,
    DidEnterBackground,
    WillEnterForeground,
    DidEnterForeground,
    LowMemory,
    Terminating,
};

}  // namespace engine
