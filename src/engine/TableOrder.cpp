// Finding rows through the table's index tags: the order a tag gives, keys, seeks, ranges of a
// key, and rows located by a column's value.

#include "engine/Table.h"

#include "engine/EngineError.h"

#include <algorithm>

namespace brevant::engine {

bool Table::inRange(const std::string& key) const
{
    return !range_ || key.compare(0, range_->size(), *range_) == 0;
}

std::optional<CdxEntry> Table::tagNeighbour(const std::string& key, uint32_t recno, bool forward) const
{
    const bool ascending = forward != order_->cdx.descending;
    if (ascending)
        return recno == 0xFFFFFFFFu ? std::nullopt : index_->file().lowerBound(order_->cdx, key, recno + 1);
    return index_->file().before(order_->cdx, key, recno);
}

std::optional<CdxEntry> Table::tagEdge(bool atStart) const
{
    const bool ascending = atStart != order_->cdx.descending;
    if (ascending)
        return index_->file().lowerBound(order_->cdx, range_.value_or(std::string()), 0);
    if (!range_)
        return index_->file().lastEntry(order_->cdx);
    std::string upper = *range_;
    if (upper.size() < order_->cdx.keyLength)
        upper.append(order_->cdx.keyLength - upper.size(), char(0xFF));
    return index_->file().before(order_->cdx, upper, 0xFFFFFFFFu);
}

bool Table::tagStep(std::optional<CdxEntry> entry, bool forward, std::string_view keyPrefix)
{
    const bool ascending = forward != order_->cdx.descending;
    std::vector<uint8_t> candidate;
    while (entry && entry->key.compare(0, keyPrefix.size(), keyPrefix) == 0 && inRange(entry->key)) {
        if (readSingleRecord(entry->recno, candidate) && isVisible(candidate)) {
            recno_ = entry->recno;
            record_ = std::move(candidate);
            currentKey_ = entry->key;
            bof_ = eof_ = false;
            return true;
        }
        auto following = tagNeighbour(entry->key, entry->recno, forward);
        // A damaged tag can lead back to an entry already passed, and round again for ever.
        const int order = following ? compareCdxEntry(following->key, following->recno, entry->key, entry->recno) : 0;
        if (following && (ascending ? order <= 0 : order >= 0))
            throw EngineError(EngineError::Kind::Corrupt, index_->file().path(),
                              "tag " + order_->cdx.name + " leads back to an entry it has passed");
        entry = std::move(following);
    }
    return false;
}

std::vector<std::string> Table::tagNames() const
{
    std::vector<std::string> names;
    if (index_)
        for (const auto& t : index_->tags())
            names.push_back(t.cdx.name);
    return names;
}

void Table::setOrder(std::string_view tag)
{
    requireBrowse("change the order");
    range_.reset();
    if (tag.empty()) {
        order_ = nullptr;
    } else {
        const TableIndex::Tag* found = index_ ? index_->findTag(tag) : nullptr;
        if (!found)
            throw EngineError(EngineError::Kind::NotFound, file_.path(), "the table has no index tag " + std::string(tag));
        order_ = found;
    }
    first();
}

std::string Table::keyFor(const Value& value) const
{
    if (!order_)
        throw EngineError(EngineError::Kind::InvalidUse, file_.path(), "seeking needs an index tag as the order");
    return keyFor(*order_, value);
}

std::string Table::keyFor(const TableIndex::Tag& tag, const Value& value) const
{
    const uint32_t length = tag.cdx.keyLength;
    const bool character = tag.key ? tag.key->type() == ExprValue::Type::Character : tag.cdx.trail == ' ';
    if (character) {
        if (value.kind() == Value::Kind::Text || !tag.key)
            return codePage_->fromUtf8(value.asString(), length);
    }
    ExprValue v;
    switch (value.kind()) {
    case Value::Kind::Date:
        v.type = ExprValue::Type::Date;
        v.number = double(value.asDate().julianDay());
        break;
    case Value::Kind::DateTime: {
        const DateTime dt = value.asDateTime();
        v.type = ExprValue::Type::DateTime;
        v.number = double(dt.date.julianDay()) + dt.msecsOfDay / 86400000.0;
        break;
    }
    case Value::Kind::Logical:
        v.type = ExprValue::Type::Logical;
        v.logical = value.asBool();
        break;
    case Value::Kind::Text:
        v.type = ExprValue::Type::Character;
        v.text = codePage_->fromUtf8(value.asString());
        break;
    default:
        v.type = ExprValue::Type::Numeric;
        v.number = value.asDouble();
    }
    if (tag.key) {
        // Numbers for a character key (a code stored as text) match its text form.
        if (character)
            return codePage_->fromUtf8(value.asString(), length);
        return tag.key->keyFor(v);
    }
    return length == 4 ? sortableInt32(int32_t(value.asInt())) : sortableDouble(v.number);
}

bool Table::seek(const Value& value)
{
    requireBrowse("seek");
    const std::string key = keyFor(value);
    std::optional<CdxEntry> entry;
    if (!order_->cdx.descending) {
        entry = index_->file().lowerBound(order_->cdx, key, 0);
    } else {
        std::string upper = key;
        upper.append(order_->cdx.keyLength - std::min<size_t>(upper.size(), order_->cdx.keyLength), char(0xFF));
        entry = index_->file().before(order_->cdx, upper, 0xFFFFFFFFu);
    }
    return tagStep(entry, true, key);
}

void Table::setRange(const Value& value)
{
    requireBrowse("set a range");
    range_ = keyFor(value);
    first();
}

void Table::clearRange()
{
    range_.reset();
    first();
}

bool Table::locate(std::string_view column, const Value& wanted)
{
    requireBrowse("locate");
    const Field& f = field(column);
    const uint32_t start = recno_;
    const bool startEmpty = isEmpty();
    for (bool more = first(); more; more = next()) {
        const Value v = value(f);
        bool same = false;
        if (v.isNull() || wanted.isNull())
            same = v.isNull() && wanted.isNull();
        else if (v.kind() == Value::Kind::Text || wanted.kind() == Value::Kind::Text)
            same = v.asString() == wanted.asString();
        else if (v.kind() == Value::Kind::Date || v.kind() == Value::Kind::DateTime)
            same = v.asDateTime() == wanted.asDateTime();
        else if (v.kind() == Value::Kind::Logical)
            same = v.asBool() == wanted.asBool();
        else
            same = v.asDouble() == wanted.asDouble();
        if (same)
            return true;
    }
    // Not found: the cursor stays where it was.
    if (startEmpty || !go(start))
        first();
    return false;
}

std::vector<uint32_t> Table::recnosWithKey(std::string_view tag, const std::string& keyPrefix) const
{
    const TableIndex::Tag* t = index_ ? index_->findTag(tag) : nullptr;
    if (!t)
        throw EngineError(EngineError::Kind::NotFound, file_.path(), "the table has no index tag " + std::string(tag));
    return index_->file().recnosWithPrefix(t->cdx, keyPrefix);
}

}  // namespace brevant::engine
