#include "Program.h"
#include "Seam.h"

// Installs a downloaded version of Quillory over the installed one and starts it again.
int main(int argc, char *argv[])
{
    Updater::Seam nothingInjected;
    return Updater::run(argc, argv, nothingInjected);
}
