#pragma once

namespace zelvo::cli {

/// Software graphics keeps several copies of a photo in main memory, and touching each for the first time, 4 KiB at a
/// go, takes longer than the effects do. So everything comes from one heap that asks for huge pages. This changes the
/// whole process, so it is for the start of main() and not for the library.
void useHugePages();

}  // namespace zelvo::cli
