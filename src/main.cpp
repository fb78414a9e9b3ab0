// The game program: the desktop window, the options and the game itself.
#include "vuzadureza/DesktopProgram.h"

int main(int aCount, char** aArguments)
{
    return vuzadureza::runDesktop(aCount, aArguments);
}
