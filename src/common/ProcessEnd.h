#pragma once
// Large models in a process that ends as soon as its work is done.
//
// Destroying a document model of a million small objects costs a few
// percent of a conversion, most of it in cache misses, and a process about
// to end gains nothing from it. Such a process (the converter's conversion
// child, the round-trip tool) says so once with EndProcessAfterWork; owners
// of large models give them up through ReleaseLargeObject, which then keeps
// them until the process ends instead of destroying them. Everywhere else
// (the converter's waiting process, library callers, tests) it destroys them
// at once, as before.
//
// Only memory may be left this way: an object whose destructor writes,
// closes or removes anything must be destroyed as usual.
//
// Under AddressSanitizer the objects are always destroyed, so its leak check
// still covers their teardown in every run. What is kept stays reachable
// from a plain static table, so a leak check never reports it.
#include <memory>

namespace NSCommon {

// Marks the calling process as one that ends right after its work. Call it
// in a process that no other work follows (never in a library).
void EndProcessAfterWork();
// True once EndProcessAfterWork was called (never under AddressSanitizer).
bool ProcessEndsAfterWork();

namespace ProcessEndDetail {
// Keeps the object until the process ends; false when the table is full
// (the caller destroys it then).
bool Keep(const void* object);
} // namespace ProcessEndDetail

// Destroys the object now, or keeps it until the process ends when it ends
// right after its work.
template <class T> void ReleaseLargeObject(std::unique_ptr<T> object)
{
    if (object && ProcessEndsAfterWork() && ProcessEndDetail::Keep(object.get()))
        object.release();
}

} // namespace NSCommon
