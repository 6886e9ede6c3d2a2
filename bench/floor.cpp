// The floor a package conversion cannot go below, built from the libraries
// dorvex itself uses (minizip, zlib, libxml2): every entry inflated into
// memory and every XML part pulled through the libxml2 text reader node by
// node, touching each name and value; with an output, every entry is also
// deflated into a new package at zlib's default level.
//
//   floor PACKAGE [OUTPUT]
//
// Exit status 0 on success, 1 with one line on standard error otherwise.
#include <libxml/xmlreader.h>
#include <unzip.h>
#include <zip.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Entry
{
    std::string name;
    std::vector<char> data;
};

bool Fail(const char* what, const std::string& where)
{
    std::fprintf(stderr, "floor: %s: %s\n", where.c_str(), what);
    return false;
}

bool ReadEntries(const char* path, std::vector<Entry>& entries)
{
    unzFile zip = unzOpen64(path);
    if (!zip)
        return Fail("cannot open", path);
    bool ok = true;
    for (int more = unzGoToFirstFile(zip); ok && more == UNZ_OK; more = unzGoToNextFile(zip)) {
        unz_file_info64 info;
        char name[1024];
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK ||
            unzOpenCurrentFile(zip) != UNZ_OK) {
            ok = Fail("damaged entry", path);
            break;
        }
        Entry entry{name, std::vector<char>(static_cast<size_t>(info.uncompressed_size))};
        const int got = entry.data.empty() ? 0
                                           : unzReadCurrentFile(zip, entry.data.data(),
                                                                static_cast<unsigned>(entry.data.size()));
        if (got != static_cast<int>(entry.data.size()) || unzCloseCurrentFile(zip) != UNZ_OK)
            ok = Fail("damaged entry", entry.name);
        entries.push_back(std::move(entry));
    }
    unzClose(zip);
    return ok;
}

bool IsXml(const Entry& entry)
{
    auto endsWith = [&](const char* suffix) {
        const size_t n = std::strlen(suffix);
        return entry.name.size() >= n && entry.name.compare(entry.name.size() - n, n, suffix) == 0;
    };
    return endsWith(".xml") || endsWith(".rels");
}

// Pulls every node and looks at its name and value, as a reader that keeps
// nothing would.
bool Parse(const Entry& entry, size_t& checksum)
{
    xmlTextReaderPtr reader = xmlReaderForMemory(entry.data.data(), static_cast<int>(entry.data.size()),
                                                 nullptr, nullptr, XML_PARSE_NONET);
    if (!reader)
        return Fail("cannot parse", entry.name);
    int result;
    while ((result = xmlTextReaderRead(reader)) == 1) {
        checksum += static_cast<size_t>(xmlTextReaderNodeType(reader));
        if (const xmlChar* name = xmlTextReaderConstLocalName(reader))
            checksum += name[0];
        if (const xmlChar* value = xmlTextReaderConstValue(reader))
            checksum += value[0];
        if (xmlTextReaderMoveToFirstAttribute(reader) == 1) {
            do
                checksum += xmlTextReaderConstValue(reader)[0];
            while (xmlTextReaderMoveToNextAttribute(reader) == 1);
            xmlTextReaderMoveToElement(reader);
        }
    }
    xmlFreeTextReader(reader);
    return result == 0 || Fail("not well-formed", entry.name);
}

bool WriteEntries(const char* path, const std::vector<Entry>& entries)
{
    zipFile zip = zipOpen64(path, APPEND_STATUS_CREATE);
    if (!zip)
        return Fail("cannot create", path);
    bool ok = true;
    for (const Entry& entry : entries) {
        zip_fileinfo info{};
        ok =
            zipOpenNewFileInZip64(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                  Z_DEFAULT_COMPRESSION, entry.data.size() > 0xffffffffu) == ZIP_OK &&
            zipWriteInFileInZip(zip, entry.data.data(), static_cast<unsigned>(entry.data.size())) == ZIP_OK &&
            zipCloseFileInZip(zip) == ZIP_OK;
        if (!ok) {
            Fail("cannot write", entry.name);
            break;
        }
    }
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: floor PACKAGE [OUTPUT]\n");
        return 1;
    }
    std::vector<Entry> entries;
    if (!ReadEntries(argv[1], entries))
        return 1;
    size_t checksum = 0;
    for (const Entry& entry : entries)
        if (IsXml(entry) && !Parse(entry, checksum))
            return 1;
    if (argc == 3 && !WriteEntries(argv[2], entries))
        return 1;
    return checksum == 1 ? 1 : 0; // keeps the reads from being optimised away
}
