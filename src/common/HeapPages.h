#pragma once
// Process-wide placement of the heap on large pages.
//
// Reading a large document builds millions of small objects; on 4 KiB pages
// the first touch of each page is a fault, and those faults cost about as
// much as the reading itself. An executable calls this once, first thing in
// main: the heap is grown ahead by a large virtual reserve (no memory is used
// until touched) and that reserve, past its first few megabytes, is advised
// onto transparent huge pages, so it faults in 2 MiB steps. A small run stays
// on small pages and pays nothing for it. Nothing happens where the C library's allocator
// is not the one in use (under a sanitizer, say), where the system refuses
// the reserve, or where huge pages are off; allocation works as before then.
namespace NSCommon {

// True when the reserve was made and advised.
bool PlaceHeapOnLargePages();

// Sets the allocator up for a process that builds one large model and
// releases it: the heap on large pages, as above, and no fast bins. Fast bins
// keep freed small blocks apart until a large free sweeps them all together;
// releasing a model of a million objects then costs a sixth of a conversion
// in that sweep, while blocks coalesced as they are freed cost little (the
// per-thread cache still serves the common sizes). Calls only the C library's
// own tuning; false when the large pages could not be had.
bool PrepareHeapForConversion();

} // namespace NSCommon
