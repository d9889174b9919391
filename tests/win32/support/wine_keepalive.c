/* Keeps one windowed process alive in a Wine prefix while ctest runs, so that
 * Wine's desktop process stays up: without it every test process that makes a
 * window waits for the desktop to start again (about 1.3 s each).
 *   wine_keepalive.exe           print "ready" once the desktop is up, then run
 *                                until killed or sent WM_CLOSE
 *   wine_keepalive.exe --check   exit 0 at once (wine can run 32-bit programs) */
#include <stdio.h>
#include <string.h>
#include <windows.h>

static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcA(hwnd, msg, wp, lp);
}

int main(int argc, char** argv) {
    WNDCLASSA wc;
    HWND hwnd;
    MSG msg;
    if (argc > 1 && strcmp(argv[1], "--check") == 0) return 0;
    memset(&wc, 0, sizeof wc);
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.lpszClassName = "WineTierKeepalive";
    if (!RegisterClassA(&wc)) return 1;
    hwnd = CreateWindowExA(0, wc.lpszClassName, "wine keepalive", WS_POPUP, 0, 0, 1, 1, NULL, NULL,
                           wc.hInstance, NULL);
    if (!hwnd) return 2;
    puts("ready");
    fflush(stdout);
    while (GetMessageA(&msg, NULL, 0, 0) > 0)
        DispatchMessageA(&msg);
    return 0;
}
