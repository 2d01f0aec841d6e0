#include "Launcher.h"

int main(int argc, char *argv[])
{
    App::Launcher launcher(argc, argv);
    return launcher.exec();
}
