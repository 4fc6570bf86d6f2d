#pragma once
// Small files of each packed kind, made in memory for the asset tests.
#include <cstdint>
#include <filesystem>
#include <string>

namespace korvel::test {

// The PNG header of an image of that size (no pixels: nothing decodes them headless).
std::string SamplePng(uint32_t width, uint32_t height);
// A silent 16-bit mono WAV of that length.
std::string SampleWav(float seconds, uint32_t rate = 8000);
void WriteSample(const std::filesystem::path& file, const std::string& bytes);

// Runs the packer; returns its exit status and puts its output in *output.
int RunPacker(const std::filesystem::path& content, const std::filesystem::path& out, std::string* output);

}  // namespace korvel::test
