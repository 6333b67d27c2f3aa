/*
 * Composes the message once, at construction, and keeps its parts for callers that want them
 * separately.
 */
#include "engine/content/ContentError.h"

namespace engine {

namespace {

std::string Describe(const std::string& file, const std::string& field, const std::string& problem) {
    std::string message = file.empty() ? std::string("content") : file;
    if (!field.empty()) message += ": " + field;
    return message + ": " + problem;
}

}  // namespace

// The base class is initialised first, so Describe reads both strings before the moves empty them.
ContentError::ContentError(std::string file, std::string field, const std::string& problem)
    : std::runtime_error(Describe(file, field, problem)),
      _file(std::move(file)),
      _field(std::move(field)),
      _problem(problem) {}

}  // namespace engine
