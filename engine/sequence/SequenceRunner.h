#pragma once

#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"

#include <vector>

namespace engine {

class Time;

// Runs the started sequences of one world, once per frame, and applies the stop rules: a stop
// through the handle, a stop of all sequences of an owner, the owner's deactivation or destruction.
class SequenceRunner {
public:
    explicit SequenceRunner(const Time& time) : _time(time) {}
    ~SequenceRunner();
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;

    SequenceHandle Start(Sequence sequence, ObjectId owner);
    void Stop(uint64_t id);
    void StopAllOwnedBy(ObjectId owner);
    bool IsRunning(uint64_t id) const;
    size_t RunningCount() const;

    // Resumes every sequence whose wait is over. Called once per frame by the world.
    void Update();

    const Time& GetTime() const { return _time; }

    // Used by the awaiters.
    bool StartChild(Sequence::Handle child, uint64_t parentId);

private:
    struct Entry {
        uint64_t id;
        ObjectId owner;
        Sequence::Handle handle;
        uint64_t parent = 0;
        bool stopped = false;
        bool finished = false;
        bool executing = false;
    };

    Entry* FindEntry(uint64_t id);
    const Entry* FindEntry(uint64_t id) const;
    bool IsWaitOver(Entry& entry);
    void Resume(uint64_t id);
    static void ReportError(Sequence::Handle handle);
    void RemoveEnded();

    const Time& _time;
    std::vector<Entry> _entries;
    uint64_t _nextId = 1;
    int _updateDepth = 0;
    bool _anyEnded = false;
};

}  // namespace engine
