// The save record as the runtime's own serializer sees it. Compiled with mcs and run with mono by the
// save-format interop tests and the save benchmark:
//   write CASE FILE   serialize the fixture CASE (full, nulls, empty) to FILE
//   dump FILE         deserialize FILE and print every field, one line each, in declaration order
//   bench ITERATIONS  time serializing and deserializing the full fixture
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[assembly: AssemblyVersion("1.0.0.0")]

public enum ENumberNotation {
  None = 0, K, M, B, T, Qa, Qb, Qc, Qd, Qe, Qf, Qg, Qh, Qi, Qj, Qk, Ql, Qm, Qn, Qo, Qp, Qq, Qr, Qs, Qt, Qu,
  Qv, Qw, Qx, Qy, Qz
}

[Serializable]
public struct BigNumberValue {
  public ENumberNotation notation;
  public float value;
  public BigNumberValue(ENumberNotation n, float v) { notation = n; value = v; }
}

[Serializable]
public class CGameData {
  public int m_SaveIndex;
  public int m_SaveCycle;
  public bool m_CanCloudLoad;
  public DateTime m_LastLocalExitTime;
  public List<int> m_CardCollectedList;
  public List<int> m_ChampionCardCollectedList;
  public List<int> m_CollectionSortingMethodIndexList;
  public string m_PlayerName;
  public int m_PlayerRank;
  public int m_Level;
  public int m_Coin;
  public int m_Gem;
  public int m_FamePoint;
  public int m_EnergyPoint;
  public BigNumberValue m_CoinValue;
  public int m_TotalGemAdd;
  public int m_TotalFameAdd;
  public double m_OfflineTimeGathered;
  public BigNumberValue m_OfflineMoneyGathered;
  public double m_EnergyTimeGathered;
  public int m_SteamPromoIndex;
  public int m_GlobalPoint;
  public int m_GlobalPointCached;
  public int m_CloudSaveCountdown;
  public int m_DailyLoginCount;
  public int m_LastDailyLoginCount;
  public int m_AverageDailyLoginCount;
  public int m_TutorialIndex;
  public int m_TutorialSubgroupIndex;
  public bool m_HasFinishedTutorial;
  public bool m_HasRatedGame;
  public float m_MusicVolumeDecrease;
  public float m_SoundVolumeDecrease;
  public bool m_EnableTopUIOffset;
  public int m_TotalWatchAdCount;
  public bool m_EnablePushNotification;
  public bool m_HasPromptPushNotificationEnable;
  public List<bool> m_ShowBottomButtonNotification;
  public bool m_ClaimedNewsletterGemReward;
  public bool m_SubscribedEmail;
  public string m_LastLoginBackendID;
  public int m_PackOpenCount;
  public int m_PackFoilOpenCount;
  public bool m_IsDeletingAccount;
}

public static class SaveInterop {
  // Keep these in step with the C++ fixtures of the save tests.
  static CGameData Fixture(string name) {
    var d = new CGameData();
    switch (name) {
      case "full":
        d.m_SaveIndex = 123456789;
        d.m_SaveCycle = 2;
        d.m_CanCloudLoad = true;
        d.m_LastLocalExitTime = new DateTime(2026, 12, 23, 1, 2, 3, DateTimeKind.Utc).AddTicks(4567);
        d.m_CardCollectedList = new List<int>();
        for (int i = 0; i < 2600; i++) d.m_CardCollectedList.Add((i * 37) % 11 == 0 ? 0 : (i * 7919) % 1000);
        d.m_ChampionCardCollectedList = new List<int> { 5, 17, 189, 5 };
        d.m_CollectionSortingMethodIndexList = new List<int> { 0, 1, 2, 3, 4, -1 };
        d.m_PlayerName = "Pyr\u00e9n\u00e9es \u2728 Shop";
        d.m_PlayerRank = 7;
        d.m_Level = 0;
        d.m_Coin = 999999999;
        d.m_Gem = -5;
        d.m_FamePoint = 99999999;
        d.m_EnergyPoint = 15;
        d.m_CoinValue = new BigNumberValue(ENumberNotation.Qz, 999.5f);
        d.m_TotalGemAdd = int.MinValue;
        d.m_TotalFameAdd = int.MaxValue;
        d.m_OfflineTimeGathered = 43200.125;
        d.m_OfflineMoneyGathered = new BigNumberValue(ENumberNotation.K, 1.25f);
        d.m_EnergyTimeGathered = 1e-300;
        d.m_SteamPromoIndex = 3;
        d.m_GlobalPoint = 123456;
        d.m_GlobalPointCached = 42;
        d.m_CloudSaveCountdown = -1;
        d.m_DailyLoginCount = 30;
        d.m_LastDailyLoginCount = 29;
        d.m_AverageDailyLoginCount = 1;
        d.m_TutorialIndex = 12;
        d.m_TutorialSubgroupIndex = 4;
        d.m_HasFinishedTutorial = true;
        d.m_HasRatedGame = false;
        d.m_MusicVolumeDecrease = 0.35f;
        d.m_SoundVolumeDecrease = -1.0e-7f;
        d.m_EnableTopUIOffset = true;
        d.m_TotalWatchAdCount = 77;
        d.m_EnablePushNotification = true;
        d.m_HasPromptPushNotificationEnable = true;
        d.m_ShowBottomButtonNotification = new List<bool> { true, false, true, false, false, true };
        d.m_ClaimedNewsletterGemReward = true;
        d.m_SubscribedEmail = false;
        d.m_LastLoginBackendID = "A1B2C3D4E5F60789";
        d.m_PackOpenCount = 1000;
        d.m_PackFoilOpenCount = 250;
        d.m_IsDeletingAccount = true;
        break;
      case "nulls":
        d.m_CoinValue = new BigNumberValue(ENumberNotation.None, -0.0f);
        d.m_OfflineMoneyGathered = new BigNumberValue((ENumberNotation)40, 3.0e38f);
        d.m_OfflineTimeGathered = -1.5;
        break;
      case "empty":
        d.m_LastLocalExitTime = new DateTime(2026, 6, 1, 12, 30, 0, DateTimeKind.Local);
        d.m_CardCollectedList = new List<int>();
        d.m_ChampionCardCollectedList = new List<int>();
        d.m_CollectionSortingMethodIndexList = new List<int>();
        d.m_ShowBottomButtonNotification = new List<bool>();
        d.m_PlayerName = "";
        d.m_LastLoginBackendID = "";
        break;
      default:
        throw new ArgumentException("unknown fixture " + name);
    }
    return d;
  }

  static string Text(object v) {
    if (v == null) return "null";
    if (v is string) {
      var sb = new StringBuilder("\"");
      foreach (char c in (string)v) {
        if (c < 0x20 || c > 0x7e || c == '"' || c == '\\') sb.AppendFormat("\\u{0:x4}", (int)c); else sb.Append(c);
      }
      return sb.Append('"').ToString();
    }
    if (v is float) return ((float)v).ToString("R", CultureInfo.InvariantCulture);
    if (v is double) return ((double)v).ToString("R", CultureInfo.InvariantCulture);
    if (v is bool) return (bool)v ? "true" : "false";
    if (v is DateTime) {
      var t = (DateTime)v;
      return t.Ticks.ToString(CultureInfo.InvariantCulture) + " " + t.Kind;
    }
    if (v is BigNumberValue) {
      var b = (BigNumberValue)v;
      return "(" + (int)b.notation + ", " + Text(b.value) + ")";
    }
    if (v is List<int>) return "[" + string.Join(",", ((List<int>)v).Select(x => x.ToString(CultureInfo.InvariantCulture))) + "]";
    if (v is List<bool>) return "[" + string.Join(",", ((List<bool>)v).Select(x => Text(x))) + "]";
    return Convert.ToString(v, CultureInfo.InvariantCulture);
  }

  static void Dump(CGameData d) {
    foreach (var f in typeof(CGameData).GetFields().OrderBy(f => f.MetadataToken)) {
      Console.WriteLine(f.Name + "=" + Text(f.GetValue(d)));
    }
  }

  static void Bench(int iterations) {
    var formatter = new BinaryFormatter();
    var record = Fixture("full");
    byte[] bytes = null;
    for (int i = 0; i < 200; i++) {  // warm the JIT and the serializer's caches
      var warm = new MemoryStream();
      formatter.Serialize(warm, record);
      bytes = warm.ToArray();
      formatter.Deserialize(new MemoryStream(bytes));
    }
    var watch = Stopwatch.StartNew();
    for (int i = 0; i < iterations; i++) {
      var s = new MemoryStream();
      formatter.Serialize(s, record);
      bytes = s.ToArray();
    }
    double writeNs = watch.Elapsed.TotalMilliseconds * 1e6 / iterations;
    watch.Restart();
    CGameData back = null;
    for (int i = 0; i < iterations; i++) back = (CGameData)formatter.Deserialize(new MemoryStream(bytes));
    double readNs = watch.Elapsed.TotalMilliseconds * 1e6 / iterations;
    if (back.m_CardCollectedList.Count != 2600) throw new Exception("bad round trip");
    Console.WriteLine(string.Format(CultureInfo.InvariantCulture,
        "mono BinaryFormatter: bytes={0} iterations={1} write_ns={2:F0} read_ns={3:F0}",
        bytes.Length, iterations, writeNs, readNs));
  }

  public static int Main(string[] args) {
    try {
      if (args.Length == 3 && args[0] == "write") {
        using (var f = File.Create(args[2])) new BinaryFormatter().Serialize(f, Fixture(args[1]));
        return 0;
      }
      if (args.Length == 2 && args[0] == "dump") {
        using (var f = File.OpenRead(args[1])) Dump((CGameData)new BinaryFormatter().Deserialize(f));
        return 0;
      }
      if (args.Length == 2 && args[0] == "bench") {
        Bench(int.Parse(args[1], CultureInfo.InvariantCulture));
        return 0;
      }
    } catch (Exception e) {
      Console.Error.WriteLine(e.GetType().Name + ": " + e.Message);
      return 1;
    }
    Console.Error.WriteLine("usage: SaveInterop write CASE FILE | dump FILE | bench ITERATIONS");
    return 2;
  }
}
