/*
 * Turns a skeleton file and the files it includes into one Skeleton. Read collects the documents,
 * included ones ahead of the file that includes them, then takes one section at a time across all
 * of them, so that a later file adds to or overrides an earlier one. Bones come first, because
 * skins and animations refer to them by index. Animations are gathered as drafts and get their
 * real times only after the last file has been read; the playback settings follow, since they look
 * up finished animations.
 */
#include <charconv>
#include <numeric>

#include "engine/content/AssetStore.h"
#include "engine/content/Codec.h"
#include "engine/render/Picture.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

/// Builds a skeleton from a file and those it includes. What is wrong is reported and left out.
class SkeletonReader {
public:
    // Gives null only when the file itself has no document. Mistakes inside the content still give
    // a skeleton, without the faulty parts.
    static AssetRef<Asset> Load(const AssetFile& file) {
        auto skeleton = std::make_shared<Skeleton>();
        return SkeletonReader(*skeleton).Read(file) ? skeleton : nullptr;
    }

private:
    struct Source {
        const Node* root;
        Vec2 unit;  ///< One of the file's units, in world units.
        bool isIncluded;
    };

    /// Times are still as written: a later file may change the length and the speed.
    struct DraftTimeline : Timeline {
        bool isSpread = false;  ///< Its times are fractions of the length.
    };
    // An animation that a later file may still extend and that "like" may copy. The length stays
    // empty until one is written, so that Finish knows when to derive it.
    struct Draft {
        std::string name;
        std::optional<float> length;
        float speed = 1.0f;
        std::vector<DraftTimeline> timelines;
    };

    /// One channel of one bone, as written.
    struct Lane {
        const Node& keys;
        int bone;
        // For keys that name no ease of their own; when empty, they follow the smooth curve.
        std::optional<Ease> ease;
    };

    explicit SkeletonReader(Skeleton& skeleton) : m_skeleton(skeleton), m_reader(skeleton) {}

    bool Read(const AssetFile& file) {
        Collect(file, false);
        if (m_sources.empty()) return false;

        // Two passes, so that a bone can name a parent that is listed further down or in a later
        // file. The first pass also fixes the indices that everything after it uses.
        ForEach("bones", &SkeletonReader::DeclareBone);
        ForEach("bones", &SkeletonReader::ReadBone);
        OrderBones();
        ForEach("skins", &SkeletonReader::ReadSkin);
        ForEach("animations", &SkeletonReader::ReadAnimation);
        // No draft may change after this: Finish bakes the length and speed into the key times.
        for (const Draft& draft : m_drafts) m_skeleton.m_animations.push_back(Finish(draft));
        for (const Source& source : m_sources) ReadPlayback(*source.root);
        m_skeleton.MeasureReach();
        return true;
    }

    /// Lists each file once, after those it includes.
    void Collect(const AssetFile& file, bool isIncluded) {
        // Marked as seen before its includes are followed, so files that include each other end
        // here instead of recursing forever.
        if (std::ranges::count(m_seen, &file) > 0) return;
        m_seen.push_back(&file);
        const Node& root = Service<AssetStore>().Document(file);
        if (!root) return;
        root.ExpectKeys({"include", "units", "bones", "skins", "animations", "always", "mix"});

        for (const Node& include : detail::ItemsOf(root["include"])) {
            const AssetFile* included = Assets::Find(include.Text());
            if (included && included->address.ends_with(".skeleton")) {
                Collect(*included, true);
            } else {
                include.Error("there is no skeleton '{}'", include.Text());
            }
        }
        const Node& units = root["units"];
        if (units && units.Text() != "svg") units.Error("expected 'svg'");
        // Added after the recursion, which puts included files first. For "svg", lengths are
        // divided by the pixels per unit and y changes its sign, because it points down there.
        m_sources.push_back({&root, units ? Vec2(1, -1) / Picture::kPixelsPerUnit : Vec2(1.0f), isIncluded});
    }

    void ForEach(std::string_view section, void (SkeletonReader::*read)(const Node&, const Source&)) {
        for (const Source& source : m_sources) {
            for (const Node& entry : EntriesOf((*source.root)[section])) (this->*read)(entry, source);
        }
    }

    // The span refers to the node's own children and copies nothing. An absent section is quietly
    // empty; anything else that isn't a map is reported.
    static std::span<const Node> EntriesOf(const Node& map) {
        if (map.IsMap()) return {map.begin(), map.end()};
        if (map) map.Error("expected a map");
        return {};
    }

    // The fallback doubles as the target that the codec reads into, so an absent node gives it
    // back unchanged.
    template <class T>
    T ValueOf(const Node& node, T fallback) {
        if (node) Codec<T>::Read(fallback, node, m_reader);
        return fallback;
    }

    // Gives the picture's index in the skeleton's list, adding it at first use, so that bones,
    // skins and keys that share a picture share one index. An absent node and "none" both give
    // kNone.
    int PictureOf(const Node& node) {
        if (!node || node.Text() == "none") return Skeleton::kNone;
        const auto picture = ValueOf<AssetRef<Picture>>(node, nullptr);
        auto& pictures = m_skeleton.m_pictures;
        const auto index = std::ranges::find(pictures, picture) - pictures.begin();
        if (index == std::ssize(pictures)) pictures.push_back(picture);
        return static_cast<int>(index);
    }

    /// The bone that an entry's key names. An included file may speak of bones that this puppet lacks.
    int BoneOf(const Node& entry, const Source& source) const {
        const int bone = m_skeleton.FindBone(entry.Key());
        // A skeleton without any bones gets no errors either, as when a file that holds only
        // shared animations is loaded by itself. Callers skip the entry on kNone, reported or not.
        const bool isShared = source.isIncluded || m_skeleton.m_bones.empty();
        if (bone == Skeleton::kNone && !isShared) entry.Error("there is no such bone");
        return bone;
    }

    // A bone that several files list keeps the index from its first mention.
    void DeclareBone(const Node& entry, const Source&) {
        if (m_skeleton.FindBone(entry.Key()) == Skeleton::kNone) m_skeleton.m_bones.push_back({.name = entry.Key()});
    }

    // Fields that are absent keep what an earlier file set. A plain value is short for the picture
    // alone, and an empty entry only declares the bone.
    void ReadBone(const Node& entry, const Source& source) {
        const int index = m_skeleton.FindBone(entry.Key());
        Skeleton::Bone& bone = m_skeleton.m_bones[index];
        if (entry.IsScalar()) bone.picture = PictureOf(entry);
        if (!entry || entry.IsScalar()) return;

        entry.ExpectKeys({"parent", "at", "rotate", "scale", "picture", "color", "alpha", "order"});
        if (entry["parent"]) ReadParent(index, entry["parent"]);
        // Read from zero and not from bone.position, which is in world units already and would be
        // scaled a second time.
        if (entry["at"]) bone.position = ValueOf(entry["at"], Vec2(0.0f)) * source.unit;
        if (entry["picture"]) bone.picture = PictureOf(entry["picture"]);
        bone.rotation = entry["rotate"].Float(bone.rotation);
        bone.scale = ValueOf(entry["scale"], bone.scale);
        bone.color = ValueOf(entry["color"], bone.color);
        // Has to follow the colour, whose own alpha would otherwise overwrite this one.
        bone.color.a = entry["alpha"].Float(bone.color.a);
        bone.order = entry["order"].Int(bone.order);
    }

    void ReadParent(int child, const Node& name) {
        const int parent = m_skeleton.FindBone(name.Text());
        if (parent == Skeleton::kNone) return name.Error("there is no bone '{}'", name.Text());
        // Walks up from the new parent; meeting the child means a loop, also when a bone names
        // itself. As each link is checked before it is stored, the walk always ends, and so does
        // the recursion in DepthOf. A refused parent leaves the former one in place.
        for (int above = parent; above != Skeleton::kNone; above = m_skeleton.m_bones[above].parent) {
            if (above == child) return name.Error("the bone would be its own ancestor");
        }
        m_skeleton.m_bones[child].parent = parent;
    }

    // A bone without a parent has depth 1, its children 2.
    int DepthOf(int bone) const { return bone == Skeleton::kNone ? 0 : 1 + DepthOf(m_skeleton.m_bones[bone].parent); }

    // Fills two lists of bone indices and leaves the bones where they are, since parents, skins
    // and timelines hold indices. The sorts are stable, so ties stay as declared: orders 0, 5, 0
    // draw as bones 0, 2, 1.
    void OrderBones() {
        std::vector<int> listed(m_skeleton.m_bones.size());
        std::iota(listed.begin(), listed.end(), 0);
        std::ranges::stable_sort(m_skeleton.m_parentsFirst = listed, {}, [this](int bone) { return DepthOf(bone); });
        std::ranges::stable_sort(m_skeleton.m_drawOrder = listed, {},
                                 [this](int bone) { return m_skeleton.m_bones[bone].order; });
    }

    void ReadSkin(const Node& entry, const Source& source) {
        // Finds or creates the skin, so files can each contribute bones to the same one; for a
        // bone named twice the later picture wins.
        Skeleton::Skin& skin = m_skeleton.m_skins[entry.Key()];
        for (const Node& picture : EntriesOf(entry)) {
            if (const int bone = BoneOf(picture, source); bone != Skeleton::kNone) skin[bone] = PictureOf(picture);
        }
    }

    Draft* FindDraft(std::string_view name) {
        const auto found = std::ranges::find(m_drafts, name, &Draft::name);
        return found == m_drafts.end() ? nullptr : &*found;
    }

    void ReadAnimation(const Node& entry, const Source& source) {
        Draft* existing = FindDraft(entry.Key());
        // The reference stays valid because nothing is added to m_drafts until this entry is done.
        // A new draft has no name yet, so it can't be found as its own model.
        Draft& draft = existing ? *existing : m_drafts.emplace_back();
        // "like" gets a pass of its own, since it replaces the whole draft: handled among the
        // other fields, it would wipe out those written above it.
        for (const Node& field : EntriesOf(entry)) {
            if (field.Key() != "like") continue;
            const Draft* model = FindDraft(field.Text());
            if (!model) field.Error("there is no earlier animation '{}'", field.Text());
            if (model) draft = *model;
        }
        // Set after the copy, which brings the model's name along.
        draft.name = entry.Key();

        for (const Node& field : entry) {
            if (field.Key() == "length") {
                draft.length = PositiveOf(field);
            } else if (field.Key() == "speed") {
                draft.speed = PositiveOf(field);
            } else if (field.Key() != "like") {
                ReadBoneKeys(draft, field, source);
            }
        }
    }

    static float PositiveOf(const Node& node) {
        const float value = node.Float();
        if (value > 0.0f) return value;
        node.Error("expected a number above 0");
        return 1.0f;
    }

    void ReadBoneKeys(Draft& draft, const Node& entry, const Source& source) {
        const int bone = BoneOf(entry, source);
        if (bone == Skeleton::kNone) return;
        // Looked up before any channel is read, so "ease" may stand anywhere in the entry.
        std::optional<Ease> ease;
        if (const Node& written = entry["ease"]) ease = ValueOf(written, Ease::Linear);
        for (const Node& keys : EntriesOf(entry)) {
            if (keys.Key() != "ease") ReadChannel(draft, {keys, bone, ease}, source.unit);
        }
    }

    // Converts the written values to what BonePose holds. Only x and y are lengths, so only they
    // take the file's unit.
    void ReadChannel(Draft& draft, Lane lane, Vec2 unit) {
        const auto number = [&](BonePose::Channel channel, float factor = 1.0f) {
            AddTimeline(draft, lane, channel, [factor](const Node& value) { return value.Float() * factor; });
        };
        // A colour becomes three timelines with the same times, one for each part. Its alpha is
        // dropped here, as "alpha" is a channel of its own.
        const auto color = [&](BonePose::Channel channel, float Color::*part) {
            AddTimeline(draft, lane, channel, [&](const Node& value) { return ValueOf(value, kWhite).*part; });
        };

        const std::string& name = lane.keys.Key();
        if (name == "x") return number(&BonePose::x, unit.x);
        if (name == "y") return number(&BonePose::y, unit.y);
        if (name == "rotate") return number(&BonePose::rotation);
        if (name == "scale") return number(&BonePose::scale);
        if (name == "scaleX") return number(&BonePose::scaleX);
        if (name == "scaleY") return number(&BonePose::scaleY);
        if (name == "alpha") return number(&BonePose::alpha);
        if (name == "color") {
            color(&BonePose::red, &Color::r);
            color(&BonePose::green, &Color::g);
            color(&BonePose::blue, &Color::b);
        } else if (name == "picture") {
            AddTimeline(draft, lane, &BonePose::picture,
                        [this](const Node& value) { return static_cast<float>(PictureOf(value)); });
        } else {
            lane.keys.Error("there is no such channel");
        }
    }

    // Builds the timeline of one channel from a single value, a list spread evenly over the
    // length, or a map from times to values.
    static void AddTimeline(Draft& draft, const Lane& lane, BonePose::Channel channel,
                            const std::function<float(const Node&)>& valueOf) {
        const bool isPicture = channel == &BonePose::picture;
        DraftTimeline timeline{{lane.bone, channel}, lane.keys.IsList()};
        // A single value is one key at 0, which holds throughout.
        if (lane.keys.IsScalar()) timeline.keys.push_back({0.0f, valueOf(lane.keys)});

        // Every picture of a list gets its share of the time, whereas the last of other values lies at the very end.
        const float intervals = std::max(static_cast<float>(lane.keys.size()) - (isPicture ? 0 : 1), 1.0f);
        // Four pictures start at 0, 0.25, 0.5 and 0.75, while four numbers lie at 0, 1/3, 2/3 and
        // 1.
        for (const Node& value : lane.keys) {
            Timeline::Key key{static_cast<float>(timeline.keys.size()) / intervals, valueOf(value), lane.ease};
            if (!timeline.isSpread) ReadMoment(key, value);
            // An index can't be interpolated, so a written ease is overruled and the old picture
            // stays until the next key.
            if (isPicture) key.ease = Ease::Step;
            timeline.keys.push_back(key);
        }
        // A map may be written in any order, but Apply searches by time. Keys at the same time
        // keep their written order.
        std::ranges::stable_sort(timeline.keys, {}, &Timeline::Key::time);

        // The new keys replace those from "like" or an earlier file instead of mixing with them.
        // An empty list thus removes the channel, and no timeline without keys is ever stored.
        std::erase_if(draft.timelines,
                      [&](const Timeline& old) { return old.bone == lane.bone && old.channel == channel; });
        if (!timeline.keys.empty()) draft.timelines.push_back(std::move(timeline));
    }

    /// From a key such as "0.3" or "0.3 OutBack".
    static void ReadMoment(Timeline::Key& key, const Node& entry) {
        const std::string& text = entry.Key();
        const char* const end = text.data() + text.size();
        const auto [rest, error] = std::from_chars(text.data(), end, key.time);
        // Parsing "0.3 OutBack" stops at the space, and what follows it must name an ease. With a
        // bare "0.3" the bone's ease stays.
        if (rest != end) key.ease = *rest == ' ' ? ParseEnum<Ease>({rest + 1, end}) : std::nullopt;
        // from_chars also accepts "inf" and "nan", which would upset the sorting and the length.
        if (error == std::errc() && std::isfinite(key.time) && (rest == end || key.ease)) return;
        entry.Error("expected a time, and perhaps an ease");
        key.time = 0.0f;
    }

    static Skeleton::Animation Finish(const Draft& draft) {
        float lastKey = 0.0f;
        for (const DraftTimeline& timeline : draft.timelines) {
            // Spread keys hold fractions, which say nothing about the length.
            if (!timeline.isSpread) lastKey = std::max(lastKey, timeline.keys.back().time);
        }
        // Without a written length the last timed key sets it, or 1 if there is none above 0. A
        // last key at 1.2 with speed 2 gives 0.6 seconds.
        Skeleton::Animation animation{draft.name, draft.length.value_or(lastKey > 0.0f ? lastKey : 1.0f) / draft.speed};
        for (const DraftTimeline& written : draft.timelines) {
            Timeline& timeline = animation.timelines.emplace_back(written);
            // With that length of 0.6 and speed 2, a fraction of 0.5 lands at 0.3, and a written
            // 1.2 at 0.6. The length already includes the speed, so fractions aren't divided by it
            // again.
            for (Timeline::Key& key : timeline.keys)
                key.time *= written.isSpread ? animation.length : 1.0f / draft.speed;
            // Slopes are per second, so they need the final times.
            timeline.Smooth(animation.length);
        }
        return animation;
    }

    // The last "mix" wins, whereas the "always" lists of all files add up.
    void ReadPlayback(const Node& root) {
        m_skeleton.m_mixSeconds = root["mix"].Float(m_skeleton.m_mixSeconds);
        for (const Node& name : detail::ItemsOf(root["always"])) {
            if (const Skeleton::Animation* animation = m_skeleton.FindAnimation(name.Text())) {
                // Keeps a pointer into the skeleton's animations, so all of them must have been
                // added before.
                m_skeleton.m_undertones.push_back(animation);
            } else {
                name.Error("there is no animation '{}'", name.Text());
            }
        }
    }

    Skeleton& m_skeleton;
    Reader m_reader;
    std::vector<const AssetFile*> m_seen;
    std::vector<Source> m_sources;
    std::vector<Draft> m_drafts;
};

namespace {
// The extension has to match the one that Collect accepts for includes.
const Assets::Format kSkeletonFormat(".skeleton", &SkeletonReader::Load);
}

}  // namespace engine
