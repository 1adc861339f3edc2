/*
 * Turns the text lines of a project's spreadsheet row into requirement, reward and prerequisite
 * objects. Apply fills a definition column by column and hands the lines to the Read methods,
 * which split a line at white space, pick a case by its first words and token count, and look up
 * the assets it names. Random columns are first cut into blocks, and lines that no random case
 * claims go on to ReadRequirement or ReadReward. No state is kept between calls. Reward lines can
 * look up projects by ID, so a definition's ID has to be set before its rewards are read.
 */
#include "progression/quests/QuestExcellImport.h"

#include <charconv>
#include <sstream>

#include "engine/data/Assets.h"
#include "foundation/log/ConsoleLog.h"
#include "lab/variables/SharedVariablesManager.h"
#include "progression/quests/BaseQuestData.h"
#include "progression/quests/RandomQuestData.h"

namespace Vornel::Quests {

namespace {

using Goal = BaseQuestRequirements::RequirementGoalType;
using Tokens = std::vector<std::string>;

// Tokens are never empty strings, and a blank line gives an empty list, so the size has to be
// tested before tokens[0] is read. Moving token out of the loop works because the next extraction
// clears it first.
Tokens Split(const std::string& line) {
    Tokens tokens;
    std::istringstream in(line);
    for (std::string token; in >> token;) tokens.push_back(std::move(token));
    return tokens;
}

// The whole text has to be a number: "12" and "-0.5" pass, while "12x", "+12" and an empty text
// fail. from_chars ignores the locale, so the decimal sign is a point on every machine.
bool Number(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    return result.ec == std::errc() && result.ptr == end;
}

// Only prints; the caller still has to skip the line itself.
void Report(const std::string& where, const std::string& line, const std::string& why) {
    Qev::ConsoleLog::PrintWarning("Quest file " + where + ": \"" + line + "\" " + why + "; the line is left out");
}

// An asset of the type at folder + prefix + name, or none (reported) when no file holds one.
template <class T>
T* Named(const std::string& folder, const std::string& prefix, const std::string& name, const std::string& where,
         const std::string& line) {
    // FindFile runs first so that the two failures get different reports: no file at all, or a
    // file that Load cannot give as a T. In both cases the warning is printed before null comes
    // back, so callers just skip the line. With an empty folder and prefix, name is itself the
    // path.
    const std::string path = folder + prefix + name;
    if (Engine::Assets::FindFile(path, {".json"}).empty()) {
        Report(where, line, "names no asset (" + path + ")");
        return nullptr;
    }
    T* asset = Engine::Assets::Load<T>(path);
    if (asset == nullptr) Report(where, line, "names an asset of another kind (" + path + ")");
    return asset;
}

// For names written without their prefix. The prerequisite flags in Apply are BoolVariables
// written with their full name, so they go to Named directly.
Qev::Variables::FloatVariable* Variable(const std::string& name, const std::string& where, const std::string& line) {
    return Named<Qev::Variables::FloatVariable>(SharedVariablesManager::DATA_LOCAITON, SharedVariablesManager::PREFIX, name,
                                                where, line);
}

GeneratedAction* Action(const std::string& name, const std::string& where, const std::string& line) {
    return Named<GeneratedAction>(GeneratedAction::DATA_LOCATION, GeneratedAction::PREFIX, name, where, line);
}

// The number a line ends with, or false (reported).
bool LastNumber(const Tokens& tokens, std::size_t at, const std::string& where, const std::string& line, float& out) {
    // The size test comes first and guards tokens[at]. It also makes the number the last token:
    // with at 2, "ADD GRANT 50" passes and "ADD GRANT 50 60" is reported.
    if (tokens.size() != at + 1 || !Number(tokens[at], out)) {
        Report(where, line, "needs one number at its end");
        return false;
    }
    return true;
}

// Cuts a column at its splitter lines and drops blank lines. A, splitter, B gives two blocks; a
// column without content gives none, because an empty last block is removed. An empty block with
// another splitter after it stays, so the blocks behind it keep their index.
std::vector<std::vector<std::string>> Blocks(const std::vector<std::string>& lines) {
    std::vector<std::vector<std::string>> blocks(1);
    for (const std::string& line : lines) {
        // Compared as tokens, so spaces around the splitter do not matter.
        if (Split(line) == Tokens{RandomQuestExcellData::REQUIREMENT_SPLITTER}) {
            blocks.emplace_back();
            continue;
        }
        if (!Split(line).empty()) blocks.back().push_back(line);
    }
    if (blocks.back().empty()) blocks.pop_back();
    return blocks;
}

std::string Where(const Engine::DataAsset& asset, const char* column) { return asset.GetName() + " " + column; }

}  // namespace

// The lines fill one requirement between them, in any order, and a repeated key overwrites the
// earlier value. "VAR X" with "GOAL 20" gives sharedVar X, goalType Varrible and goalAmount 20,
// provided the asset for X exists.
BaseQuestRequirements QuestExcellImport::ReadRequirement(const std::vector<std::string>& lines, const std::string& where) {
    BaseQuestRequirements requirement;
    for (const std::string& line : lines) {
        const Tokens tokens = Split(line);
        if (tokens.empty()) continue;
        const std::string& key = tokens[0];
        // The one key that stands alone, so it is handled before the test for exactly two tokens.
        if (key == "HIDE_REQUIREMENT" && tokens.size() == 1) {
            requirement.hideGoalRequirements = true;
            continue;
        }
        if (tokens.size() != 2) {
            Report(where, line, "is not a requirement line");
            continue;
        }
        const std::string& value = tokens[1];
        if (key == "TYPE") {
            requirement.requirementType = Named<QuestRequirementType>(QuestRequirementType::DATA_LOCATION,
                                                                      QuestRequirementType::PREFIX, value, where, line);
        } else if (key == "GOAL") {
            if (!Number(value, requirement.goalAmount)) Report(where, line, "needs a number");
        } else if (key == "EVENT") {
            // goalType changes only when the asset was found, so a bad name leaves the type as it
            // was. When several goal lines succeed, the last one decides the type.
            if ((requirement.questAction = Action(value, where, line))) requirement.goalType = Goal::Event;
        } else if (key == "VAR") {
            if ((requirement.sharedVar = Variable(value, where, line))) requirement.goalType = Goal::Varrible;
        } else if (key == "CELL") {
            if ((requirement.cellGoal = Named<Farm::BaseCellData>(Farm::BaseCellData::DATA_LOCATION,
                                                                  Farm::BaseCellData::PREFIX, value, where, line)))
                requirement.goalType = Goal::Cell;
        } else {
            Report(where, line, "is not a requirement line");
        }
    }
    return requirement;
}

// Lists such as varChanges and rewardCells grow with each line, while single values such as grant
// and reputationChange are assigned, so a repeated line replaces the earlier amount. The order of
// the cases matters: the full VAR and CELL forms are matched before the general ADD case.
QuestRewardData QuestExcellImport::ReadReward(const std::vector<std::string>& lines, const std::string& where) {
    QuestRewardData reward;
    for (const std::string& line : lines) {
        const Tokens t = Split(line);
        if (t.empty()) continue;
        float amount = 0.0f;
        if (t.size() == 1 && t[0] == QuestExcellData::CAREER_UPGRADE) {
            reward.advanceCareer = true;
        } else if (t[0] == "ADD" && t.size() >= 2) {
            const std::string& what = t[1];
            if (what == "VAR" && (t.size() == 3 || t.size() == 4)) {
                // With three tokens the amount stays 0 and the variable is still listed; with
                // four, the last one has to be a number.
                if (t.size() == 4 && !LastNumber(t, 3, where, line, amount)) continue;
                if (auto* variable = Variable(t[2], where, line)) reward.varChanges.emplace_back(variable, amount);
            } else if (what == "CELL" && t.size() == 4) {
                if (!LastNumber(t, 3, where, line, amount)) continue;
                // The cast below drops the fraction, so an amount of 2.9 becomes 2 cells.
                if (auto* cell = Named<Farm::BaseCellData>(Farm::BaseCellData::DATA_LOCATION, Farm::BaseCellData::PREFIX, t[2],
                                                           where, line))
                    reward.rewardCells.emplace_back(cell, static_cast<int>(amount));
            } else if (LastNumber(t, 2, where, line, amount)) {
                // Only lines of three tokens that end in a number get here. "ADD VAR X 1 2" was
                // already stopped and reported by LastNumber, while "ADD CELL 5" passes it and
                // runs through to the last else.
                if (what == "GRANT")
                    reward.grant = static_cast<int>(amount);
                else if (what == "BOOST")
                    reward.boost = static_cast<int>(amount);
                else if (what == "LAB_REPUTATION")
                    reward.reputationChange = amount;
                else if (what == "STAFF_HAPPINESS")
                    reward.staffHappinessChange = amount;
                else if (what == "LAB_PRODUCTIVITY")
                    reward.labProducitivityChange = amount;
                else if (what == "CELL_HAPPINESS")
                    reward.cellHappinessChange = amount;
                else
                    Report(where, line, "adds nothing a bundle holds");
            }
        } else if (t[0] == "UNLOCK" && t.size() == 3 && t[1] == BaseQuestData::PREFIX) {
            int id = -1;
            if (!LastNumber(t, 2, where, line, amount)) continue;
            id = static_cast<int>(amount);
            BaseQuestData* quest = BaseQuestData::FindByID(id);
            // Normal projects are searched first, so an ID used by both kinds unlocks the normal
            // one.
            if (quest == nullptr) quest = RandomQuestData::FindRandomQuestID(id);
            if (quest != nullptr)
                reward.questToUnlock.emplace_back(quest);
            else
                Report(where, line, "names no project");
        } else if (t[0] == "UNLOCK" && t.size() == 2 && t[1].rfind("EQ_", 0) == 0) {
            // The token already carries its EQ_ prefix, so it is passed as the full file name with
            // an empty prefix.
            if (auto* equipment = Named<Engine::DataAsset>("Data/Lab/Equipment/", "", t[1], where, line))
                reward.equipmentoUnlock.emplace_back(equipment);
        } else if (t[0] == "TRIGGER" && t.size() == 3 && t[1] == "DELAY_POST_STORY") {
            if (LastNumber(t, 2, where, line, amount)) reward.delayStoryBy = amount;
        } else if (t[0] == "TRIGGER" && t.size() == 3 && t[1] == GeneratedAction::PREFIX) {
            if (auto* action = Action(t[2], where, line)) reward.actionToTrigger.emplace_back(action);
        } else {
            // Dilemmas ("UNLOCK D_ 3") cannot be named before the dilemma assets exist.
            Report(where, line, "is not a reward line");
        }
    }
    return reward;
}

// Each block becomes one alternative, in file order. Its lines are sorted first and read
// afterwards, because "GOAL TOTAL * 1.5" may stand below the EVENT line whose meaning it changes.
std::vector<RandomQuestRequirment> QuestExcellImport::ReadRandomRequirements(const std::vector<std::string>& lines,
                                                                           const std::string& where) {
    std::vector<RandomQuestRequirment> alternatives;
    for (const std::vector<std::string>& block : Blocks(lines)) {
        RandomQuestRequirment alternative;
        std::vector<std::string> standard;
        for (const std::string& line : block) {
            const Tokens t = Split(line);
            if (t.size() == 4 && t[0] == "GOAL" && t[1] == "TOTAL" && t[2] == "*") {
                alternative.randomEventGoal.hasEvent = true;
                if (!Number(t[3], alternative.randomEventGoal.multiplier)) Report(where, line, "needs a number");
            } else {
                standard.push_back(line);
            }
        }
        if (alternative.randomEventGoal.hasEvent) {
            // An event alternative names its action apart from the standard requirement.
            for (auto it = standard.begin(); it != standard.end();) {
                // The EVENT line is taken out of the standard lines, so ReadRequirement never sees
                // it and does not set goalType to Event for this alternative.
                const Tokens t = Split(*it);
                if (t.size() == 2 && t[0] == "EVENT") {
                    // Resolved before the erase, since Action reads the string that erase
                    // destroys. erase returns the next line, so this branch does not step the
                    // iterator itself.
                    alternative.randomEventGoal.totalAction = Action(t[1], where, *it);
                    it = standard.erase(it);
                } else {
                    ++it;
                }
            }
        }
        alternative.standardRequirement = ReadRequirement(standard, where);
        alternatives.push_back(std::move(alternative));
    }
    return alternatives;
}

// ADD VAR lines are sorted by length: "ADD VAR X 5" goes to chanceBasedReward, "ADD VAR X 5 10" to
// randomRewardVar with the pair 5 and 10, and "ADD VAR X TOTAL * 2" to rewardBasedOnTotal. The
// first form means something else in ReadReward, where it is a plain entry in varChanges.
std::vector<RandomRewardQuestReward> QuestExcellImport::ReadRandomRewards(const std::vector<std::string>& lines,
                                                                        const std::string& where) {
    std::vector<RandomRewardQuestReward> entries;
    for (const std::vector<std::string>& block : Blocks(lines)) {
        RandomRewardQuestReward entry;
        std::vector<std::string> standard;
        for (const std::string& line : block) {
            const Tokens t = Split(line);
            // The form with three tokens is not matched here; ReadReward lists it with the amount
            // 0.
            const bool randomVar = t.size() >= 4 && t[0] == "ADD" && t[1] == "VAR";
            float a = 0.0f;
            float b = 0.0f;
            if (randomVar && t.size() == 4 && Number(t[3], a)) {
                if (auto* variable = Variable(t[2], where, line)) entry.chanceBasedReward.emplace_back(variable, a);
            } else if (randomVar && t.size() == 5 && Number(t[3], a) && Number(t[4], b)) {
                if (auto* variable = Variable(t[2], where, line)) entry.randomRewardVar.Add(variable, {a, b});
            } else if (randomVar && t.size() == 6 && t[3] == "TOTAL" && t[4] == "*") {
                RandomRewardQuestReward::RewardBasedOnTotal total;
                if (!Number(t[5], total.multiplier)) {
                    Report(where, line, "needs a number");
                    continue;
                }
                total.baseVar = Variable(t[2], where, line);
                const std::string totalName = SharedVariablesManager::TOTAL_KEY + t[2];
                // A variable without a separate total is allowed and must not be reported, so the
                // file is looked for before Variable is called. When there is none, the base
                // variable serves as the total too.
                total.totalVar = Engine::Assets::FindFile(SharedVariablesManager::DATA_LOCAITON + SharedVariablesManager::PREFIX +
                                                              totalName,
                                                          {".json"})
                                         .empty()
                                     ? total.baseVar
                                     : Engine::Ref<Qev::Variables::FloatVariable>(Variable(totalName, where, line));
                // When the base variable is missing, Variable has already reported the line and
                // the entry is dropped.
                if (total.baseVar) entry.rewardBasedOnTotal.push_back(std::move(total));
            } else {
                // This also takes ADD VAR lines whose numbers did not parse. ReadReward reports
                // them, so they need no report here.
                standard.push_back(line);
            }
        }
        entry.standardRewards = ReadReward(standard, where);
        // Runs after the bundle is read, as it looks at rewardCells and reputationChange. Variable
        // rewards kept outside standardRewards have no part in this list.
        BuildDisplayList(entry.standardRewards);
        entries.push_back(std::move(entry));
    }
    return entries;
}

void QuestExcellImport::BuildDisplayList(QuestRewardData& reward) {
    // Has to come before the icons, because add appends to the list that validation builds.
    QuestRewardData::ValidateReward(reward);
    // An icon is optional: when no file has the name, nothing is added and nothing is reported.
    const auto add = [&](const std::string& name) {
        if (!Engine::Assets::FindFile(QuestRewardDisplayType::DATA_LOCATION + name, {".json"}).empty())
            if (auto* type = QuestRewardDisplayType::Load(name)) reward.displayRewards.emplace_back(type);
    };
    for (const QuestRewardData::CellToUnlock& cells : reward.rewardCells)
        if (cells.cell && !cells.cell->rewardDisplayLevel) add(QuestRewardDisplayType::PREFIX + cells.cell->GetName());
    // Any change other than 0 counts, so a loss of reputation shows the icon too.
    if (reward.reputationChange != 0.0f) add(QuestRewardDisplayType::PREFIX + "REPUTATION");
}

void QuestExcellImport::Apply(const QuestExcellData& row, BaseQuestData& quest) {
    // First: projects that unlock each other find this one by its ID while it is still reading.
    quest.ID = row.id;
    quest.title = row.title;
    quest.description = row.description;
    quest.lockedByDefault = row.lockedByDefault;
    quest.difficulty = row.difficulty;
    quest.timeLimitToCompleteQuest = row.timeToComplete;
    quest.canBeAborted = row.canBeAborted;
    quest.preTutorialTrigger = row.preTutorialTriggers;
    quest.postTutorialTrigger = row.postTutorialTriggers;
    quest.storyTrigger = row.storyTriggers;

    // Emptied first, as requirements is below, so that applying a row a second time does not pile
    // up entries.
    quest.preRequisites.clear();
    // With hasPrerequisite off the list stays empty, even when the row names variables.
    if (row.hasPrerequisite)
        for (std::size_t i = 0; i < row.preRequisiteVariables.size(); ++i) {
            const std::string& name = row.preRequisiteVariables[i];
            // A target list that is too short is filled up with true: variables A and B with the
            // single target false give A false and B true.
            const bool target = i < row.preRequisiteTargets.size() ? row.preRequisiteTargets[i] : true;
            // A flag kept with what it unlocks is named by its path ("Farm/Unlocks/VAR_HAS_UNLOCKED_SPLITTING").
            const bool byPath = name.find('/') != std::string::npos;
            // These names are full file names, unlike those in requirement and reward lines, so
            // the prefix is empty. A name with a slash is a whole path and gets no folder either.
            auto* flag = Named<Qev::Variables::BoolVariable>(byPath ? "" : SharedVariablesManager::DATA_LOCAITON, "", name,
                                                              Where(quest, "preRequisiteVariables"), name);
            // A missing flag stays as an entry that never holds: such a project is never offered.
            quest.preRequisites.emplace_back(target, flag);
        }

    quest.questType = nullptr;
    // An empty cell means no type and is not reported; only a name that finds nothing is.
    if (!row.questType.empty())
        quest.questType = Named<QuestType>(QuestType::DATA_LOCATION, QuestType::PREFIX, row.questType, Where(quest, "questType"),
                                           row.questType);

    quest.requirements.clear();
    const std::pair<const std::vector<std::string>*, const char*> columns[] = {{&row.requimentOne, "requimentOne"},
                                                                               {&row.requimentTwo, "requimentTwo"},
                                                                               {&row.requimentThree, "requimentThree"},
                                                                               {&row.requimentFour, "requimentFour"}};
    // Empty columns are passed over, so positions can shift: with only requimentOne and
    // requimentThree filled, the third column becomes requirements[1].
    for (const auto& [lines, column] : columns)
        if (!lines->empty()) quest.requirements.push_back(ReadRequirement(*lines, Where(quest, column)));

    quest.onAcceptRewards = ReadReward(row.onAcceptReward, Where(quest, "onAcceptReward"));
    quest.completeRewards = ReadReward(row.completeRewards, Where(quest, "completeRewards"));
    quest.failRewards = ReadReward(row.failedRewards, Where(quest, "failedRewards"));
    // Both bundles have to be read by now. onAcceptRewards gets no display list; QuestManager
    // collects it without opening the reward popup.
    BuildDisplayList(quest.completeRewards);
    BuildDisplayList(quest.failRewards);
}

// Sets only the random columns; ID, title and the other common fields are left to the overload
// above. An offer passes one index to both RequirementFor and CompleteRewardsFor, so the order of
// the blocks in these columns matters.
void QuestExcellImport::Apply(const RandomQuestExcellData& row, RandomQuestData& quest) {
    quest.titleChoices = row.titleChoices;
    quest.descriptionChoices = row.descriptionChoices;
    quest.randomRequirement = ReadRandomRequirements(row.randomRequirement, Where(quest, "randomRequirement"));
    quest.randomRewardComplete = ReadRandomRewards(row.randomRewardComplete, Where(quest, "randomRewardComplete"));
    quest.randomRewardFail = ReadRandomRewards(row.randomRewardFail, Where(quest, "randomRewardFail"));
}

}  // namespace Vornel::Quests
