// PNG reading for the checks of the generated data folder.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Reads a PNG file as 8-bit RGBA. Each pixel is one uint32_t holding the bytes
// R, G, B, A in memory order (so on little-endian machines A is the top byte:
// alpha = pixel >> 24). Returns false when the file is missing or not a PNG.
bool ReadPng(const std::string& path, int* w, int* h, std::vector<uint32_t>* rgba);
