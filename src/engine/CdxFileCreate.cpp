// A new compound index file written whole: its tag directory, each tag's header and its nodes
// built bottom-up from sorted keys.

#include "engine/CdxFile.h"

#include "engine/Bytes.h"
#include "engine/DurableFiles.h"
#include "engine/EngineError.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace brevant::engine {

namespace {

constexpr uint32_t kPage = CdxLayout::kPageSize;
constexpr uint32_t kTagHeaderSize = CdxTagHeaderLayout::kSize;
constexpr uint32_t kDirectoryKeyLength = CdxLayout::kTagNameLength;

std::vector<uint8_t> tagHeaderBytes(const CdxTag& tag, uint32_t root, bool directory)
{
    using L = CdxTagHeaderLayout;
    std::vector<uint8_t> h(L::kSize, 0);
    bytes::putLe32(h.data() + L::kRoot, root);
    bytes::putLe16(h.data() + L::kKeyLength, uint16_t(tag.keyLength));
    h[L::kOptions] = tag.options;
    h[L::kSignature] = L::kSignatureValue;
    bytes::putLe16(h.data() + L::kDescending, tag.descending ? 1 : 0);
    // The key expression first, the FOR expression right after it.
    const std::string key = directory ? std::string() : tag.keyExpression;
    const std::string filter = directory ? std::string() : tag.forExpression;
    const size_t keyLen = key.size() + 1;
    const size_t forLen = filter.size() + 1;
    const size_t forStart = keyLen;
    bytes::putLe16(h.data() + L::kForExpressionStart, uint16_t(forStart));
    bytes::putLe16(h.data() + L::kForExpressionLength, uint16_t(forLen));
    bytes::putLe16(h.data() + L::kKeyExpressionStart, 0);
    bytes::putLe16(h.data() + L::kKeyExpressionLength, uint16_t(keyLen));
    std::memcpy(h.data() + L::kExpressions, key.data(), key.size());
    std::memcpy(h.data() + L::kExpressions + forStart, filter.data(), filter.size());
    return h;
}

}  // namespace

void CdxFile::create(const std::filesystem::path& path, std::vector<CdxTagBuild> builds)
{
    std::vector<uint8_t> out(kTagHeaderSize + kPage, 0);  // the tag list's header and root, filled in below
    auto appendPage = [&out]() {
        const uint32_t offset = uint32_t(out.size());
        out.resize(out.size() + kPage, 0);
        return offset;
    };
    auto encodeInto = [&out](const CdxNode& node, const CdxTag& tag) {
        if (!encodeCdxNode(node, tag.keyLength, tag.trail, out.data() + node.offset))
            throw EngineError(EngineError::Kind::InvalidUse, {}, "an index node overflowed while building tag " + tag.name);
    };
    // Builds a tree bottom-up from sorted entries; returns the root's offset.
    auto buildTree = [&](const CdxTag& tag, const std::vector<CdxEntry>& sorted) -> uint32_t {
        std::vector<CdxNode> level;
        CdxNode current;
        current.attributes = CdxNodeLayout::kLeaf;
        uint8_t scratch[kPage];
        for (const auto& e : sorted) {
            current.entries.push_back(e);
            if (!encodeCdxNode(current, tag.keyLength, tag.trail, scratch)) {
                current.entries.pop_back();
                level.push_back(std::move(current));
                current = CdxNode{};
                current.attributes = CdxNodeLayout::kLeaf;
                current.entries.push_back(e);
            }
        }
        level.push_back(std::move(current));
        for (;;) {
            for (auto& node : level)
                node.offset = appendPage();
            for (size_t i = 0; i < level.size(); ++i) {
                level[i].left = i == 0 ? CdxLayout::kNone : level[i - 1].offset;
                level[i].right = i + 1 == level.size() ? CdxLayout::kNone : level[i + 1].offset;
            }
            if (level.size() == 1) {
                level[0].attributes |= CdxNodeLayout::kRoot;
                encodeInto(level[0], tag);
                return level[0].offset;
            }
            std::vector<CdxNode> parents;
            const size_t capacity = cdxInteriorCapacity(tag.keyLength);
            for (auto& node : level) {
                encodeInto(node, tag);
                if (parents.empty() || parents.back().entries.size() == capacity) {
                    parents.emplace_back();
                    parents.back().attributes = 0;
                }
                parents.back().entries.push_back(CdxEntry{node.entries.back().key, node.entries.back().recno, node.offset});
            }
            level = std::move(parents);
        }
    };

    CdxTag directory;
    directory.name = "(tag list)";
    directory.keyLength = kDirectoryKeyLength;
    directory.options = CdxTagHeaderLayout::kTagListOptions;
    std::vector<CdxEntry> tagList;
    for (auto& build : builds) {
        std::sort(build.entries.begin(), build.entries.end(), [](const CdxEntry& a, const CdxEntry& b) {
            return compareCdxEntry(a.key, a.recno, b.key, b.recno) < 0;
        });
        const uint32_t headerOffset = uint32_t(out.size());
        out.resize(out.size() + kTagHeaderSize, 0);
        const uint32_t root = buildTree(build.tag, build.entries);
        const auto header = tagHeaderBytes(build.tag, root, false);
        std::memcpy(out.data() + headerOffset, header.data(), header.size());
        std::string name = build.tag.name.substr(0, kDirectoryKeyLength);
        name.resize(kDirectoryKeyLength, ' ');
        tagList.push_back(CdxEntry{name, headerOffset, 0});
    }
    std::sort(tagList.begin(), tagList.end(),
              [](const CdxEntry& a, const CdxEntry& b) { return compareCdxEntry(a.key, a.recno, b.key, b.recno) < 0; });
    CdxNode listRoot;
    listRoot.offset = kTagHeaderSize;
    listRoot.attributes = CdxNodeLayout::kRoot | CdxNodeLayout::kLeaf;
    listRoot.entries = tagList;
    if (!encodeCdxNode(listRoot, kDirectoryKeyLength, ' ', out.data() + kTagHeaderSize))
        throw EngineError(EngineError::Kind::InvalidUse, path, "too many tags for one index file");
    const auto listHeader = tagHeaderBytes(directory, kTagHeaderSize, true);
    std::memcpy(out.data(), listHeader.data(), listHeader.size());

    // Written beside and renamed over the old file: a kill leaves the old index or the new one.
    const auto temp = sideFile(path, "building");
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    {
        PosixFile file(temp, PosixFile::Mode::CreateNew);
        file.writeAt(0, out.data(), out.size());
        file.sync();
    }
    renameDurably(temp, path);
}

}  // namespace brevant::engine
