/*
 * Redirects std::cout and std::cerr into owned string buffers and restores the previous buffers on
 * destruction.
 */
#include "consolecapture.h"

#include <iostream>

ConsoleCapture::ConsoleCapture()
    : previousOut(std::cout.rdbuf(outText.rdbuf())), previousErr(std::cerr.rdbuf(errText.rdbuf())) {
}

ConsoleCapture::~ConsoleCapture() {
    std::cout.rdbuf(previousOut);
    std::cerr.rdbuf(previousErr);
}
