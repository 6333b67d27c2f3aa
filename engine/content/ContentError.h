#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Bad authored data: a content file that cannot be read, or a field of it with a wrong or missing
// value. The message names the file and the field ("levels/Level_01.json: objects[2].position:
// expected an array of 3 numbers") so the author can go straight to it.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string field, const std::string& problem);

    const std::string& File() const { return _file; }
    // Dotted path of the field inside the file ("objects[2].position"); empty for the whole file.
    const std::string& Field() const { return _field; }
    const std::string& Problem() const { return _problem; }

private:
    std::string _file;
    std::string _field;
    std::string _problem;
};

}  // namespace engine
