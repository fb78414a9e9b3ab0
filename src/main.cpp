// The game program. Until the application shell exists it only reports what it is.
#include <cstdio>

int main()
{
    std::puts("rummi: the game window is not built yet; run `make test` to exercise the engine.");
    return 0;
}
