#pragma once

#include "engine/scene/scene_chunk.h"
#include "engine/scene/std_controller.h"

#include <algorithm>

namespace Engine::Scene
{
/// What all key tables share, whatever their record.
class StdFloatKeyTableCtrl : public CStdController
{
public:
    bool IsKeyframed() const override { return true; }
    /// Orders the keys by time; keys of one time keep their order.
    virtual void SortKeys() = 0;

protected:
    static constexpr uint32_t kKeysChunk = 0x1020;
    static constexpr uint32_t kKeysVersion = 1;

    /// Whether the selection flags of `FindKeysInBox` admit an item.
    static bool Admits(int flags, bool selected)
    {
        return (flags & (selected ? FindFlag::UnselectedOnly : FindFlag::SelectedOnly)) == 0;
    }

    static void SetFlag(Key& key, int32_t flag, bool on) { key.flags = on ? key.flags | flag : key.flags & ~flag; }
};

/// A controller made of timed keys. Editing keeps them sorted; loading keeps the stored order.
/// `Record` is a Key with `kStoredSize`, `SerializeValue(archive)` and `LiesIn(box)`. Key indices must exist.
template <typename Record>
class CKeyTable : public StdFloatKeyTableCtrl
{
public:
    const std::vector<Record>& GetKeys() const { return m_keys; }
    int GetKeyCount() const final { return static_cast<int>(m_keys.size()); }
    Record* GetKey(int index) final { return &m_keys.at(index); }
    double GetKeyTime(int index) const final { return m_keys.at(index).time; }

    TimeRange GetTimeRange() const final
    {
        return m_keys.empty() ? TimeRange{} : TimeRange{m_keys.front().time, m_keys.back().time};
    }

    virtual void AddKey(const Record& key) { InsertKey(key); }

    void AddKeyAt(double time, int32_t flags) final
    {
        Record key;
        key.time = time;
        key.flags = flags;
        InsertKey(key);
    }

    void SetKeyTime(int index, double time) final
    {
        m_keys.at(index).time = time;
        SortKeys();
    }

    void SortKeys() final { std::ranges::stable_sort(m_keys, {}, &Record::time); }

    int FindKeyIndex(double time) const final
    {
        const auto found = std::ranges::find(m_keys, time, &Record::time);
        return found == m_keys.end() ? -1 : static_cast<int>(found - m_keys.begin());
    }

    bool FindNeighbourKeyTime(double time, KeyDirection direction, double& keyTime) const final
    {
        keyTime = 0.0;
        if (m_keys.empty())
            return false;
        if (m_keys.size() == 1 || direction == KeyDirection::Backward)
        {
            const auto found =
                std::find_if(m_keys.rbegin(), m_keys.rend(), [&](const Key& key) { return key.time <= time; });
            keyTime = (found == m_keys.rend() ? m_keys.front() : *found).time;
            return true;
        }
        if (direction != KeyDirection::Forward)
            return false;
        const auto found = std::ranges::find_if(m_keys, [&](const Key& key) { return key.time >= time; });
        keyTime = (found == m_keys.end() ? m_keys.back() : *found).time;
        return true;
    }

    FindResult FindKeysInBox(KeyHits& hits, const KeyBox& box, int flags) const override
    {
        hits.clear();
        if ((flags & FindFlag::Keys) == 0)
            return FindResult::NotSupported;
        for (int i = 0; i < GetKeyCount(); ++i)
        {
            if (!Admits(flags, m_keys[i].IsSelected()) || !m_keys[i].LiesIn(box))
                continue;
            hits.push_back({i, KeyPart::Key});
            if ((flags & FindFlag::FirstKeyOnly) != 0)
                break;
        }
        return FindResult::Searched;
    }

    void DeleteKey(int index) final
    {
        if (index >= 0 && index < GetKeyCount())
            m_keys.erase(m_keys.begin() + index);
    }

    void DeleteKeys(int mode) final
    {
        if (mode == DeleteMode::All)
            m_keys.clear();
        else if ((mode & DeleteMode::Selected) != 0)
            std::erase_if(m_keys, [](const Key& key) { return key.IsSelected(); });
    }

    void DeleteKeysAt(double time) final
    {
        std::erase_if(m_keys, [&](const Key& key) { return key.time == time; });
    }

    bool IsKeySelected(int index) const final { return m_keys.at(index).IsSelected(); }
    void SelectKey(int index, bool select) final { SetFlag(m_keys.at(index), KeyFlag::Selected, select); }

    void SelectKeys(int mode, const KeyHits& hits) override
    {
        if ((mode & SelectMode::ClearAll) != 0)
        {
            for (Key& key : m_keys)
                SetFlag(key, KeyFlag::Selected | KeyFlag::InHandleSelected | KeyFlag::OutHandleSelected, false);
        }
        else if (mode == SelectMode::Select || mode == SelectMode::Deselect)
        {
            for (const KeyHit& hit : hits)
                if (hit.kind == KeyPart::Key)
                    SelectKey(hit.index, mode == SelectMode::Select);
        }
    }

    void RemapKeyTimes(const TimeMapping& mapping, int flags) override
    {
        if ((flags & RemapFlag::All) != 0)
        {
            for (Key& key : m_keys)
                key.time = mapping(key.time);
            SortKeys();
        }
        else if ((flags & RemapFlag::Selected) != 0 && GetSelectedKeyCount() > 0)
        {
            RemapSelectedKeyTimes(mapping, flags);
            SortKeys();
        }
    }

    bool Serialize(CArchive& archive, int version) override
    {
        if (!CStdController::Serialize(archive, version))
            return false;
        const SceneChunk chunk(archive, kKeysChunk, kKeysVersion);
        const size_t count = archive.SerializeCount(m_keys.size(), Record::kStoredSize);
        if (archive.IsReading())
            m_keys.assign(count, Record{});
        for (Record& key : m_keys)
        {
            archive.Serialize(key.flags, key.time);
            key.SerializeValue(archive);
        }
        return true;
    }

protected:
    /// The first of the keys at the neighbouring time in that direction; null when there is none.
    const Record* FindNeighbourKey(double time, KeyDirection direction) const
    {
        double keyTime = 0.0;
        const int index = FindNeighbourKeyTime(time, direction, keyTime) ? FindKeyIndex(keyTime) : -1;
        return index < 0 ? nullptr : &m_keys[index];
    }

    /// Gives the key at exactly `time`, which is added when missing, a value, and tells the dependents.
    template <typename Value>
    void StoreKey(double time, Value value)
    {
        if (const int index = FindKeyIndex(time); index >= 0)
        {
            m_keys[index].value = std::move(value);
        }
        else
        {
            Record key;
            key.time = time;
            key.value = std::move(value);
            InsertKey(key);
        }
        NotifyDependents(Message::Changed, true);
    }

    template <typename Change>
    void ForEachKey(bool selectedOnly, Change change)
    {
        for (Record& key : m_keys)
            if (!selectedOnly || key.IsSelected())
                change(key);
    }

    std::vector<Record> m_keys;

private:
    void InsertKey(const Record& key)
    {
        m_keys.push_back(key);
        if (!std::ranges::is_sorted(m_keys, {}, &Record::time))
            SortKeys();
    }

    void RemapSelectedKeyTimes(const TimeMapping& mapping, int flags)
    {
        double delta = 0.0;
        for (size_t i = 0; i < m_keys.size(); ++i)
        {
            Key& key = m_keys[(flags & RemapFlag::FromLast) != 0 ? m_keys.size() - 1 - i : i];
            if (key.IsSelected())
            {
                const double mapped = mapping(key.time);
                delta = mapped - key.time;
                key.time = mapped;
            }
            else if ((flags & RemapFlag::SlideUnselected) != 0)
            {
                key.time += delta;
            }
        }
    }
};
} // namespace Engine::Scene
