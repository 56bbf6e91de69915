// Rotalis R.V.D.: office suite for vehicle rental without a driver.
#include "app/ui/Application.h"

int main(int argc, char **argv)
{
    return runRotalis(argc, argv);
}
