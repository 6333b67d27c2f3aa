#include "engine/sequence/SequenceRunner.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

bool Sequence::ChildAwaiter::await_suspend(Handle parent) {
    SequenceRunner* runner = parent.promise().runner;
    parent.promise().waitKind = WaitKind::Child;
    parent.promise().waitChild = child.promise().id;
    // Returning false resumes the parent at once when the child ended without waiting.
    return runner->StartChild(child, parent.promise().id);
}

void WaitAwaiter::await_suspend(Sequence::Handle handle) {
    auto& promise = handle.promise();
    const Time& time = promise.runner->GetTime();
    promise.waitKind = kind;
    switch (kind) {
        case Sequence::WaitKind::ScaledSeconds: promise.waitUntilTime = time.GameTime() + seconds; break;
        case Sequence::WaitKind::RealSeconds: promise.waitUntilTime = time.RealTime() + seconds; break;
        case Sequence::WaitKind::NextFrame: promise.waitFrame = time.FrameCount(); break;
        case Sequence::WaitKind::Until: promise.waitCondition = condition; break;
        default: break;
    }
}

bool SequenceHandle::IsRunning() const { return _runner && _runner->IsRunning(_id); }

void SequenceHandle::Stop() {
    if (_runner) _runner->Stop(_id);
}

SequenceRunner::~SequenceRunner() {
    for (auto& entry : _entries) {
        if (entry.handle) entry.handle.destroy();
    }
}

SequenceHandle SequenceRunner::Start(Sequence sequence, ObjectId owner) {
    Sequence::Handle handle = sequence.Release();
    if (!handle) return {};
    uint64_t id = _nextId++;
    handle.promise().runner = this;
    handle.promise().id = id;
    _entries.push_back(Entry{id, owner, handle});
    Resume(id);
    RemoveEnded();
    return SequenceHandle(this, id);
}

bool SequenceRunner::StartChild(Sequence::Handle child, uint64_t parentId) {
    Entry* parent = FindEntry(parentId);
    ObjectId owner = parent ? parent->owner : ObjectId{};
    uint64_t id = _nextId++;
    child.promise().runner = this;
    child.promise().id = id;
    if (parent) parent->handle.promise().waitChild = id;
    _entries.push_back(Entry{id, owner, child, parentId});
    Resume(id);
    Entry* started = FindEntry(id);
    return started && !started->finished && !started->stopped;
}

void SequenceRunner::Stop(uint64_t id) {
    Entry* entry = FindEntry(id);
    if (!entry || entry->stopped || entry->finished) return;
    entry->stopped = true;
    _anyEnded = true;
    // A sequence waiting on a child takes the child down with it.
    uint64_t child = entry->handle.promise().waitKind == Sequence::WaitKind::Child ? entry->handle.promise().waitChild : 0;
    if (child) Stop(child);
    RemoveEnded();
}

void SequenceRunner::StopAllOwnedBy(ObjectId owner) {
    for (size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].owner == owner && !_entries[i].finished && !_entries[i].stopped) {
            _entries[i].stopped = true;
            _anyEnded = true;
        }
    }
    RemoveEnded();
}

bool SequenceRunner::IsRunning(uint64_t id) const {
    const Entry* entry = FindEntry(id);
    return entry && !entry->stopped && !entry->finished;
}

size_t SequenceRunner::RunningCount() const {
    return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(),
                                             [](const Entry& e) { return !e.stopped && !e.finished; }));
}

void SequenceRunner::Update() {
    ++_updateDepth;
    // Sequences started during this update run from the next one; their first step already ran.
    const size_t count = _entries.size();
    for (size_t i = 0; i < count && i < _entries.size(); ++i) {
        Entry& entry = _entries[i];
        if (entry.stopped || entry.finished) continue;
        if (!ObjectRegistry::Find(entry.owner)) {
            entry.stopped = true;
            _anyEnded = true;
            continue;
        }
        const uint64_t id = entry.id;
        if (IsWaitOver(entry)) Resume(id);
    }
    --_updateDepth;
    RemoveEnded();
}

// Entries are appended in id order and removed in place, so they stay sorted by id.
SequenceRunner::Entry* SequenceRunner::FindEntry(uint64_t id) {
    auto found = std::lower_bound(_entries.begin(), _entries.end(), id,
                                  [](const Entry& entry, uint64_t key) { return entry.id < key; });
    return (found != _entries.end() && found->id == id) ? &*found : nullptr;
}

const SequenceRunner::Entry* SequenceRunner::FindEntry(uint64_t id) const {
    return const_cast<SequenceRunner*>(this)->FindEntry(id);
}

bool SequenceRunner::IsWaitOver(Entry& entry) {
    auto& promise = entry.handle.promise();
    switch (promise.waitKind) {
        case Sequence::WaitKind::None: return true;
        case Sequence::WaitKind::ScaledSeconds: return _time.GameTime() >= promise.waitUntilTime - 1e-9;
        case Sequence::WaitKind::RealSeconds: return _time.RealTime() >= promise.waitUntilTime - 1e-9;
        case Sequence::WaitKind::NextFrame: return _time.FrameCount() > promise.waitFrame;
        case Sequence::WaitKind::Until: return promise.waitCondition && promise.waitCondition();
        case Sequence::WaitKind::Child: {
            const Entry* child = FindEntry(promise.waitChild);
            return !child || child->finished || child->stopped;
        }
    }
    return true;
}

void SequenceRunner::Resume(uint64_t id) {
    Entry* entry = FindEntry(id);
    if (!entry || entry->executing) return;
    Sequence::Handle handle = entry->handle;
    handle.promise().waitKind = Sequence::WaitKind::None;
    entry->executing = true;
    ++_updateDepth;
    handle.resume();
    --_updateDepth;
    // The vector may have grown during the step: look the entry up again.
    entry = FindEntry(id);
    if (!entry) return;
    entry->executing = false;
    if (!handle.done()) return;
    entry->finished = true;
    _anyEnded = true;
    ReportError(handle);
    // A parent waiting on this child continues in the same frame, as if the child were inline.
    Entry* parent = entry->parent ? FindEntry(entry->parent) : nullptr;
    if (parent && !parent->stopped && !parent->finished && !parent->executing &&
        parent->handle.promise().waitKind == Sequence::WaitKind::Child && parent->handle.promise().waitChild == id) {
        Resume(parent->id);
    }
}

void SequenceRunner::ReportError(Sequence::Handle handle) {
    if (!handle.promise().error) return;
    try {
        std::rethrow_exception(handle.promise().error);
    } catch (const std::exception& error) {
        Log::Error("sequence stopped by an error: {}", error.what());
    } catch (...) {
        Log::Error("sequence stopped by an unknown error");
    }
}

void SequenceRunner::RemoveEnded() {
    // Frames are destroyed only when no sequence is executing, so a sequence may stop itself.
    if (_updateDepth > 0 || !_anyEnded) return;
    _anyEnded = false;
    for (auto& entry : _entries) {
        if ((entry.stopped || entry.finished) && entry.handle) {
            entry.handle.destroy();
            entry.handle = {};
        }
    }
    std::erase_if(_entries, [](const Entry& e) { return !e.handle; });
}

}  // namespace engine
