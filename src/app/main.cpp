#include "app/application.h"

int main(int argc, char** argv)
{
    return kt::runApplication(argc, argv);
}
