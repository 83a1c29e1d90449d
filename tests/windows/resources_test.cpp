// The built Wordquill.exe read back as a file: a 32-bit GUI program that
// needs no DLL beyond Windows' own, with its icon group and its manifest.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "res/resource_ids.h"
#include "tests/windows/program_harness.h"

namespace {

std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {});
}

template <typename T>
T readAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    T value{};
    if (offset + sizeof value <= bytes.size()) std::memcpy(&value, &bytes[offset], sizeof value);
    return value;
}

// The parts of a PE file's headers that tell what kind of program it is.
struct ProgramHeaders {
    WORD machine = 0;
    WORD optionalMagic = 0;
    WORD subsystem = 0;
    std::vector<std::string> importedDlls;
};

ProgramHeaders readHeaders(const std::vector<std::uint8_t>& file) {
    ProgramHeaders headers;
    auto dos = readAt<IMAGE_DOS_HEADER>(file, 0);
    if (dos.e_magic != IMAGE_DOS_SIGNATURE) return headers;
    auto nt = readAt<IMAGE_NT_HEADERS32>(file, static_cast<std::size_t>(dos.e_lfanew));
    if (nt.Signature != IMAGE_NT_SIGNATURE) return headers;
    headers.machine = nt.FileHeader.Machine;
    headers.optionalMagic = nt.OptionalHeader.Magic;
    headers.subsystem = nt.OptionalHeader.Subsystem;

    // Import names are found by their addresses in memory; the section table
    // says where those lie in the file.
    std::size_t sections = static_cast<std::size_t>(dos.e_lfanew) + sizeof(DWORD) +
                           sizeof(IMAGE_FILE_HEADER) + nt.FileHeader.SizeOfOptionalHeader;
    auto fileOffset = [&](DWORD address) -> std::size_t {
        for (WORD i = 0; i < nt.FileHeader.NumberOfSections; ++i) {
            auto section =
                readAt<IMAGE_SECTION_HEADER>(file, sections + i * sizeof(IMAGE_SECTION_HEADER));
            DWORD size = std::max(section.Misc.VirtualSize, section.SizeOfRawData);
            if (address >= section.VirtualAddress && address < section.VirtualAddress + size) {
                return address - section.VirtualAddress + section.PointerToRawData;
            }
        }
        return file.size();
    };
    DWORD imports = nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (std::size_t entry = fileOffset(imports); entry < file.size();
         entry += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
        auto descriptor = readAt<IMAGE_IMPORT_DESCRIPTOR>(file, entry);
        if (descriptor.Name == 0) break;
        std::string name;
        for (std::size_t at = fileOffset(descriptor.Name); at < file.size() && file[at]; ++at) {
            name += static_cast<char>(file[at]);
        }
        headers.importedDlls.push_back(name);
    }
    return headers;
}

std::string lowerCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

TEST(ProgramFile, IsA32BitGuiProgramNeedingOnlyWindowsDlls) {
    std::vector<std::uint8_t> file = readFile(programPath());
    ASSERT_FALSE(file.empty());
    ProgramHeaders headers = readHeaders(file);
    EXPECT_EQ(headers.machine, IMAGE_FILE_MACHINE_I386);
    EXPECT_EQ(headers.optionalMagic, IMAGE_NT_OPTIONAL_HDR32_MAGIC);  // PE32
    EXPECT_EQ(headers.subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);        // no console
    ASSERT_FALSE(headers.importedDlls.empty());
    // Linked statically: no C++ runtime, libgcc or winpthread DLL.
    const std::set<std::string> windowsDlls = {"kernel32.dll", "user32.dll", "gdi32.dll",
                                               "msvcrt.dll", "advapi32.dll"};
    for (const std::string& dll : headers.importedDlls) {
        EXPECT_EQ(windowsDlls.count(lowerCase(dll)), 1u) << dll;
    }
}

const WORD kUsEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

// A program file opened for its resources only; nothing of it runs.
class ProgramResources : public testing::Test {
  protected:
    void SetUp() override {
        module_ = LoadLibraryExA(programPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module_, nullptr);
    }
    void TearDown() override {
        if (module_ != nullptr) FreeLibrary(module_);
    }
    // The bytes of one resource in US English; empty when there is none.
    std::vector<std::uint8_t> resource(LPCSTR type, int id) const {
        HRSRC found = FindResourceExA(module_, type, MAKEINTRESOURCEA(id), kUsEnglish);
        if (found == nullptr) return {};
        const auto* data =
            static_cast<const std::uint8_t*>(LockResource(LoadResource(module_, found)));
        return std::vector<std::uint8_t>(data, data + SizeofResource(module_, found));
    }

    HMODULE module_ = nullptr;
};

#pragma pack(push, 2)
struct IconGroupHeader {
    WORD reserved;
    WORD type;  // 1: icons
    WORD count;
};
struct IconGroupEntry {
    BYTE width;
    BYTE height;
    BYTE colours;
    BYTE reserved;
    WORD planes;
    WORD bitsPerPixel;
    DWORD bytes;
    WORD iconId;
};
#pragma pack(pop)

BOOL CALLBACK collectName(HMODULE, LPCSTR, LPSTR name, LONG_PTR names) {
    reinterpret_cast<std::vector<UINT_PTR>*>(names)->push_back(reinterpret_cast<UINT_PTR>(name));
    return TRUE;
}

TEST_F(ProgramResources, HoldOneIconGroupOfFive32BitBitmapImages) {
    std::vector<UINT_PTR> groups;
    EnumResourceNamesA(module_, RT_GROUP_ICON, collectName, reinterpret_cast<LONG_PTR>(&groups));
    EXPECT_EQ(groups, std::vector<UINT_PTR>{IDI_WORDQUILL});

    std::vector<std::uint8_t> group = resource(RT_GROUP_ICON, IDI_WORDQUILL);
    ASSERT_GE(group.size(), sizeof(IconGroupHeader));
    auto header = readAt<IconGroupHeader>(group, 0);
    EXPECT_EQ(header.type, 1);
    ASSERT_EQ(header.count, 5);
    ASSERT_EQ(group.size(), sizeof header + 5 * sizeof(IconGroupEntry));

    const int sizes[] = {16, 32, 48, 64, 128};
    for (int i = 0; i < 5; ++i) {
        int size = sizes[i];
        SCOPED_TRACE("image of " + std::to_string(size) + " pixels");
        auto entry = readAt<IconGroupEntry>(group, sizeof header + i * sizeof(IconGroupEntry));
        EXPECT_EQ(entry.width, size);
        EXPECT_EQ(entry.height, size);
        EXPECT_EQ(entry.bitsPerPixel, 32);
        EXPECT_EQ(entry.iconId, i + 1);

        std::vector<std::uint8_t> image = resource(RT_ICON, entry.iconId);
        ASSERT_EQ(image.size(), entry.bytes);
        ASSERT_GE(image.size(), sizeof(BITMAPINFOHEADER));
        // A device-independent bitmap, not a PNG stream.
        EXPECT_NE(std::string(image.begin(), image.begin() + 4), "\x89PNG");
        auto bitmap = readAt<BITMAPINFOHEADER>(image, 0);
        EXPECT_EQ(bitmap.biSize, sizeof(BITMAPINFOHEADER));
        EXPECT_EQ(bitmap.biWidth, size);
        EXPECT_EQ(bitmap.biHeight, 2 * size);  // the colour image over its mask
        EXPECT_EQ(bitmap.biPlanes, 1);
        EXPECT_EQ(bitmap.biBitCount, 32);
        EXPECT_EQ(bitmap.biCompression, static_cast<DWORD>(BI_RGB));
        std::size_t maskRow = (static_cast<std::size_t>(size) + 31) / 32 * 4;
        std::size_t pixels = static_cast<std::size_t>(size) * size;
        EXPECT_EQ(image.size(), sizeof bitmap + pixels * 4 + maskRow * size);

        // A drawing: some pixels opaque, some transparent.
        std::size_t opaque = 0;
        for (std::size_t p = 0; p < pixels && sizeof bitmap + p * 4 + 3 < image.size(); ++p) {
            if (image[sizeof bitmap + p * 4 + 3] != 0) ++opaque;
        }
        EXPECT_GT(opaque, 0u);
        EXPECT_LT(opaque, pixels);
    }
    // Nothing numbered past the five.
    EXPECT_TRUE(resource(RT_ICON, 6).empty());
}

// The first element of the manifest with that name, up to its closing '>';
// empty when there is none.
std::string element(const std::string& manifest, const std::string& name) {
    std::size_t at = manifest.find("<" + name + " ");
    if (at == std::string::npos) return std::string();
    return manifest.substr(at, manifest.find('>', at) - at);
}

// The value of one attribute of an element; "(none)" when it has none.
std::string attribute(const std::string& element, const std::string& name) {
    std::size_t at = element.find(" " + name + "=\"");
    if (at == std::string::npos) return "(none)";
    at += name.size() + 3;
    return element.substr(at, element.find('"', at) - at);
}

class Manifest : public ProgramResources {
  protected:
    void SetUp() override {
        ProgramResources::SetUp();
        if (HasFatalFailure()) return;
        std::vector<std::uint8_t> bytes = resource(RT_MANIFEST, 1);
        ASSERT_FALSE(bytes.empty());
        manifest_.assign(bytes.begin(), bytes.end());
    }
    std::string manifest_;
};

TEST_F(Manifest, RunsAsTheInvoker) {
    std::string level = element(manifest_, "requestedExecutionLevel");
    ASSERT_NE(level, "");
    EXPECT_EQ(attribute(level, "level"), "asInvoker") << level;
    EXPECT_EQ(attribute(level, "uiAccess"), "false") << level;
}

// Wine reads past the assembly identity; Windows refuses to start a program
// whose identity names another architecture than its own, or is incomplete.
TEST_F(Manifest, NamesA32BitWindowsAssemblyOfThisVersion) {
    std::string identity = element(manifest_, "assemblyIdentity");
    ASSERT_NE(identity, "");
    EXPECT_EQ(attribute(identity, "type"), "win32") << identity;
    EXPECT_EQ(attribute(identity, "processorArchitecture"), "x86") << identity;
    EXPECT_EQ(attribute(identity, "name"), "Quennet.Wordquill") << identity;
    EXPECT_EQ(attribute(identity, "version"), WORDQUILL_MANIFEST_VERSION) << identity;
}

}  // namespace
