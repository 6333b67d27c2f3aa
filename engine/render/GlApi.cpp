/*
 * Fills the GlApi table by asking the loader for each name in BRIM_GL_FUNCTIONS, stopping at the
 * first one it cannot find, then uses the loaded GetString to tell OpenGL ES from desktop GL.
 */
#include "engine/render/GlApi.h"

#include <cstring>

namespace engine {

bool GlApi::Load(const Loader& loader, std::string& missing) {
    if (!loader) {
        missing = "the function loader";
        return false;
    }
#define BRIM_GL_LOAD(type, name)                                        \
    name = reinterpret_cast<type>(loader("gl" #name));                  \
    if (!name) {                                                        \
        missing = "gl" #name;                                           \
        return false;                                                   \
    }
    // The row for Clear, for example, looks up "glClear" and stores the result in the member
    // Clear.
    BRIM_GL_FUNCTIONS(BRIM_GL_LOAD)
#undef BRIM_GL_LOAD
    const char* version = reinterpret_cast<const char*>(GetString(GL_VERSION));
    // ES contexts put "OpenGL ES" in their version string. A null version counts as desktop GL.
    IsEs = version && std::strstr(version, "OpenGL ES") != nullptr;
    return true;
}

}  // namespace engine
