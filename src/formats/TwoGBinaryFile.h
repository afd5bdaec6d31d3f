#pragma once
// The 2G binary specimen file (.DAT), one specimen per file. Only the laboratory's file holds
// the counted blocks and the other bytes the record does not model, so a file is only ever
// rewritten, never made new.

#include "core/IoPorts.h"

#include <filesystem>
#include <string>

class Sample;

namespace TwoGBinaryFile {

// Reads the specimen of the file into sample. False when the file does not exist (silently)
// or when it yields no step: error then tells why (it cannot be read, is empty, ends inside
// its header or holds no step entry). A step entry cut short by the end of the file is kept
// with what it holds.
bool load2Gbinary(Sample& sample, const std::filesystem::path& file, const IoPorts& ports,
                  std::string* error = nullptr);

// Rewrites the file from the specimen, carrying over the bytes the record does not model.
bool save2G(const Sample& sample, const std::filesystem::path& file, const IoPorts& ports,
            std::string& error);

// Rewrites only the orientation, bedding and step directions of the file from the revised
// specimen.
//
// Both writers keep the previous version as the file's "-old" file and return false on
// failure: with the reason in error, or with error empty when the user has already been shown
// why (a file shorter than its header, or one whose steps do not pair with the revised
// specimen's).
bool save2Gnew(const Sample& revised, const std::filesystem::path& file, const IoPorts& ports,
               std::string& error);

}  // namespace TwoGBinaryFile
