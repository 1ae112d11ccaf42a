// Reading PNG files for the checks of the generated data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Decodes a PNG into 8-bit RGBA pixels, one uint32_t per pixel packed as
// R | G << 8 | B << 16 | A << 24, row by row. Returns false if the file is
// missing or not a readable PNG.
bool ReadPng(const std::string& path, int* w, int* h, std::vector<uint32_t>* rgba);
