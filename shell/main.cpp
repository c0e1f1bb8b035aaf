/*
 * Passes on only argv[0]; runGame's result becomes the exit status.
 */
#include "shell/startup.h"

int main(int, char* argv[]) {
    return zabava::runGame(argv[0]);
}
