/*
 * Hands the command line to the program and exits with its result.
 */
#include "main/Program.h"

int main(int argc, char** argv) { return game::Program::Main(argc, argv); }
