// kbtool: builds a knowledge base from its text source, checks, dumps and generates tables.

#include "Cli.h"

#include <iostream>

int main(int argc, char** argv)
{
    return kbtool::runCommand(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
