#include "engine/content/ContentRoot.h"

// Tests and benchmarks read the content of the source tree they were built from.
namespace {

const bool kContentRootSet = [] {
    engine::ContentRoot::Set(BRIM_SOURCE_CONTENT);
    return true;
}();

}  // namespace
