#pragma once
// Process-wide placement of the heap on large pages.
//
// Reading a large document builds millions of small objects; on 4 KiB pages
// the first touch of each page is a fault, and those faults cost about as
// much as the reading itself. An executable calls this once, first thing in
// main: the heap is grown ahead by a large virtual reserve (no memory is used
// until touched) and that reserve is advised onto transparent huge pages, so
// it faults in 2 MiB steps. Nothing happens where the C library's allocator
// is not the one in use (under a sanitizer, say), where the system refuses
// the reserve, or where huge pages are off; allocation works as before then.
namespace NSCommon {

// True when the reserve was made and advised.
bool PlaceHeapOnLargePages();

} // namespace NSCommon
