#pragma once
// The SDK's declarations, as every Win32 file of the tree takes them: without the parts a lean build leaves
// out, and without the SDK's CreateWindow and SetWindowText, which stand for their ...A and ...W forms and
// would rename the client double's and the simulated desktop's operations of those names. Every call here
// names the ...A form itself.
// A private header: only .cpp files (and the Windows tier's own support headers) include it, so no
// installed header brings in <windows.h>.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#undef CreateWindow
#undef SetWindowText
