// Defaults for builds with AddressSanitizer, read by its runtime before main.
//
// The leak check finds blocks of dynamically loaded libraries' thread-local storage by guessing at a header in front
// of each. Where the guess reads garbage, the check crashes after the program has ended well. Those blocks are plain
// heap blocks, reachable from the thread's static storage, so the leak check sees them without the guess.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
