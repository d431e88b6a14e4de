#pragma once

// A playing file runs several streaming threads, and malloc gives threads that
// allocate at the same time arenas of their own, up to 16 on two cores. What
// an arena frees serves only its own later allocations, so the frames and
// buffers of each video stayed spread over many arenas, each keeping its
// share after the video ended. With two arenas for all threads a party of
// videos holds about 10 MB less. Threads that allocated before the limit keep
// the arenas they have, so the program sets it before it starts any thread.
void shareMallocArenas();
