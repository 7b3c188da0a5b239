/*
 * Entry point: hands the arguments to runApplication and returns its exit code.
 */
#include "gui/app/application.h"

int main(int argc, char** argv) { return carvetra::runApplication(argc, argv); }
