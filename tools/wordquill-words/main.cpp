#include <iostream>
#include <string>
#include <vector>

#include "commands/words_tool.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    int status = runWordsTool(args, std::cout, std::cerr);
    std::cout.flush();
    return status;
}
