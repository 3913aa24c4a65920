// tests/interop/CarParkInterop.cs
// The save-file counterpart for the interoperability tests: the game's stored classes declared as
// the platform declares them, written and read with the platform's standard binary serializer.
//   write DIR            writes every case file DIR/<case>.Gd and its member dump DIR/<case>.txt
//   dump FILE OUT        reads FILE, writes the dump of every member to OUT
//   rewrite IN OUT       reads IN and writes it again with the standard serializer
//   bench FILE N         median microseconds of N in-memory write+read round trips of FILE's record
// Several commands may follow each other, separated by "--", so one run does a whole test.
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[assembly: AssemblyVersion("1.0.0.0")]

[Serializable]
public class PlayerCar {
    public int ID; public int UnlockPrice; public int UnlockLevel; public int UpgradePrice;
    public int UpgradeLevel; public float Speed; public float Acceleration; public float Control;
    public float N2O; public bool isLocked; public bool isFullyUpgraded; public int skinId;
    public int steeringId; public int hangingId; public int gearsId; public int dashItemsId;
    public int dashboardId; public int stickersId;
}

[Serializable]
public class PlayerEnvironment {
    public int ID; public int UnlockPrice; public bool isLocked;
}

[Serializable]
public class PlayerDataSerializeable {
    public int PlayerGold = 100000; public int PlayerCash = 100000; public int Rank = 1;
    public int xpoints = 0; public bool adspurchased = false; public List<PlayerCar> CarsList;
    public List<PlayerEnvironment> envioronmentList; public int CurrentSelectedVehicle = 1;
    public int LastUnlockedVehicle = 1; public int CurrentCar = 1; public int CurrentFloor = 1;
    public int CurrentProp = 1; public int CurrentMode = 1; public int CurrentEnvironment = 1;
    public int SelectedControl = 2; public bool isSoundOn = true; public bool isPromoClicked = false;
    public bool isRateUSDone = false; public bool isFlipedUI = false;
    public int currentSelectFarmLevel = 1; public int currentSelectModernLevel = 1;
    public int currentSelectedClimbingLevel = 1; public int currentSelectedAmusementparkingLevel = 1;
    public int LastUnlockedModernLevel = 1; public int LastUnlockedClimbingLevel = 1;
    public int LastUnlockedFarmLevel = 1; public int lastUnlockedAmusementparkingLevel = 1;
    public int lastUnlockedDrawAndPlayLevel = 1; public float SensivityValue = 1f;
    public float SensitivityValue2 = 1f; public float BestTime = 500000f;
    public bool isNotFirstTime = false; public bool isHighQuality = false; public bool isFpsOn = false;
    public long fetch_Time = 300; public bool AllowDoubleHit = true; public bool ShowAppOpen = true;
    public int skinId = 0; public int steeringId = 0; public int hangingId = 0; public int gearsId = 0;
    public int dashItemsId = 0; public int dashboardId = 0; public int stickersId = 0;
}

// The profile class of an earlier build: no draw-and-play level and no interior items yet.
// Written under the name PlayerDataSerializeable.
[Serializable]
public class OldPlayerDataSerializeable {
    public int PlayerGold = 100; public int PlayerCash = 100; public int Rank = 1; public int xpoints;
    public bool adspurchased; public List<PlayerCar> CarsList; public List<PlayerEnvironment> envioronmentList;
    public int CurrentSelectedVehicle = 2; public int LastUnlockedVehicle = 2; public int CurrentCar = 1;
    public int CurrentFloor = 1; public int CurrentProp = 1; public int CurrentMode = 1;
    public int CurrentEnvironment = 3; public int SelectedControl = 2; public bool isSoundOn = true;
    public bool isPromoClicked; public bool isRateUSDone; public bool isFlipedUI;
    public int currentSelectFarmLevel = 4; public int currentSelectModernLevel = 1;
    public int currentSelectedClimbingLevel = 1; public int currentSelectedAmusementparkingLevel = 1;
    public int LastUnlockedModernLevel = 1; public int LastUnlockedClimbingLevel = 1;
    public int LastUnlockedFarmLevel = 4; public int lastUnlockedAmusementparkingLevel = 1;
    public float SensivityValue = 0.75f; public float SensitivityValue2 = 1f; public float BestTime = 500000f;
    public bool isNotFirstTime = true; public bool isHighQuality; public bool isFpsOn;
    public long fetch_Time = 300; public bool AllowDoubleHit = true; public bool ShowAppOpen = true;
}

[Serializable]
public class PromoDataSerializeableScript {
    public int Id; public string gameLink; public bool isPromoClicked;
}

[Serializable]
public class PromoDataSrialized {
    public List<PromoDataSerializeableScript> PromoListList;
}

// Renames what is written: another library name, or the old class under the current name.
class RenamingBinder : SerializationBinder {
    readonly string m_library;
    public RenamingBinder(string library) { m_library = library; }
    public override void BindToName(Type type, out string assemblyName, out string typeName) {
        assemblyName = null;
        typeName = null;
        if (type == typeof(OldPlayerDataSerializeable)) {
            typeName = "PlayerDataSerializeable";
        }
        if (m_library != null && type.Assembly == typeof(PlayerCar).Assembly) {
            assemblyName = m_library;
            typeName = typeName ?? type.FullName;
        }
    }
    public override Type BindToType(string assemblyName, string typeName) { return null; }
}

// Reads a file of any library name into the classes declared here.
class AnyLibraryBinder : SerializationBinder {
    public override Type BindToType(string assemblyName, string typeName) {
        string ours = typeof(PlayerCar).Assembly.FullName;
        if (assemblyName.StartsWith("CarPark")) {
            assemblyName = ours;
        }
        int at;
        while ((at = typeName.IndexOf(", CarParkLegacy,")) >= 0) {  // inside a list's type name
            int end = typeName.IndexOf("]]", at);
            typeName = typeName.Substring(0, at) + ", " + ours + typeName.Substring(end);
        }
        return Type.GetType(typeName + ", " + assemblyName);
    }
}

public static class Interop {
    static PlayerCar Car(int id, bool locked) {
        var c = new PlayerCar();
        c.ID = id; c.UnlockPrice = 1000 * (id - 1); c.UnlockLevel = id; c.UpgradePrice = 100 * id;
        c.UpgradeLevel = id % 5; c.Speed = 0.1f * id; c.Acceleration = 0.5f; c.Control = 0.25f;
        c.N2O = 1f / id; c.isLocked = locked; c.isFullyUpgraded = id % 7 == 0; c.skinId = id % 3;
        c.stickersId = id % 4;
        return c;
    }

    static List<PlayerEnvironment> Environments(int n) {
        var list = new List<PlayerEnvironment>();
        for (int i = 1; i <= n; ++i) {
            var e = new PlayerEnvironment(); e.ID = i; e.UnlockPrice = 500 * (i - 1); e.isLocked = i > 1;
            list.Add(e);
        }
        return list;
    }

    static PlayerDataSerializeable Profile(int cars) {
        var p = new PlayerDataSerializeable();
        p.CarsList = new List<PlayerCar>();
        for (int i = 1; i <= cars; ++i) p.CarsList.Add(Car(i, i > 1));
        p.envioronmentList = Environments(5);
        return p;
    }

    static float FromBits(uint bits) { return BitConverter.ToSingle(BitConverter.GetBytes(bits), 0); }

    static PromoDataSerializeableScript Promo(int id, string link, bool clicked) {
        var s = new PromoDataSerializeableScript(); s.Id = id; s.gameLink = link; s.isPromoClicked = clicked;
        return s;
    }

    // Every case: its name, the record, and the library name to write it under (null: our own).
    static List<Tuple<string, object, string>> Cases() {
        var cases = new List<Tuple<string, object, string>>();
        cases.Add(Tuple.Create("six-cars", (object)Profile(6), (string)null));

        var capacity = Profile(0);
        capacity.CarsList = new List<PlayerCar>(10);
        for (int i = 1; i <= 3; ++i) capacity.CarsList.Add(Car(i, false));
        cases.Add(Tuple.Create("capacity-beyond-size", (object)capacity, (string)null));

        var empty = Profile(0);
        empty.envioronmentList = new List<PlayerEnvironment>();
        cases.Add(Tuple.Create("empty-lists", (object)empty, (string)null));

        var nulls = Profile(2);
        nulls.CarsList = null;
        cases.Add(Tuple.Create("null-list", (object)nulls, (string)null));

        var holes = Profile(3);
        holes.CarsList[1] = null;            // a slot nobody filled, between two cars
        holes.envioronmentList[4] = null;    // and the last environment
        cases.Add(Tuple.Create("null-elements", (object)holes, (string)null));

        cases.Add(Tuple.Create("hundred-cars", (object)Profile(100), (string)null));

        var extremes = Profile(2);
        extremes.PlayerGold = int.MinValue; extremes.PlayerCash = int.MaxValue; extremes.Rank = -1;
        extremes.fetch_Time = long.MinValue; extremes.xpoints = int.MaxValue;
        extremes.CarsList[1].UnlockPrice = int.MinValue; extremes.CarsList[1].stickersId = int.MaxValue;
        extremes.adspurchased = true; extremes.isSoundOn = false;
        cases.Add(Tuple.Create("extreme-integers", (object)extremes, (string)null));

        var floats = Profile(3);
        floats.SensivityValue = float.NaN;
        floats.SensitivityValue2 = float.NegativeInfinity;
        floats.BestTime = -0.0f;
        floats.CarsList[0].Speed = float.PositiveInfinity;
        floats.CarsList[0].Acceleration = FromBits(0x7fc00001);  // a quiet NaN with a payload
        floats.CarsList[0].Control = FromBits(0x7f800001);       // a signalling NaN
        floats.CarsList[0].N2O = FromBits(0x00000001);           // the smallest denormal
        floats.CarsList[1].Speed = float.MaxValue;
        floats.CarsList[1].Acceleration = float.Epsilon;
        floats.CarsList[2].Speed = -0.0f;
        cases.Add(Tuple.Create("special-floats", (object)floats, (string)null));

        cases.Add(Tuple.Create("other-library", (object)Profile(4),
                               "CarParkLegacy, Version=0.9.0.0, Culture=neutral, PublicKeyToken=null"));

        var old = new OldPlayerDataSerializeable();
        old.CarsList = new List<PlayerCar>();
        for (int i = 1; i <= 3; ++i) old.CarsList.Add(Car(i, i > 2));
        old.envioronmentList = Environments(2);
        cases.Add(Tuple.Create("older-class", (object)old, (string)null));

        var shared = Profile(0);
        PlayerCar a = Car(1, false), b = Car(2, true);
        shared.CarsList.Add(a); shared.CarsList.Add(b); shared.CarsList.Add(a); shared.CarsList.Add(Car(3, true));
        cases.Add(Tuple.Create("shared-car", (object)shared, (string)null));

        var promo = new PromoDataSrialized();
        promo.PromoListList = new List<PromoDataSerializeableScript>();
        string longLink = "https://store.example.com/details?id=" + new string('x', 172);
        promo.PromoListList.Add(Promo(1, "https://example.com/a", true));
        promo.PromoListList.Add(Promo(2, null, false));
        promo.PromoListList.Add(Promo(3, "", false));
        promo.PromoListList.Add(Promo(4, "caf\u00e9 \u65e5\u672c \ud83d\ude97", false));
        promo.PromoListList.Add(Promo(5, longLink, false));
        promo.PromoListList.Add(Promo(6, longLink, true));  // the same string object twice
        cases.Add(Tuple.Create("promo-strings", (object)promo, (string)null));

        var promoEmpty = new PromoDataSrialized();
        promoEmpty.PromoListList = new List<PromoDataSerializeableScript>();
        cases.Add(Tuple.Create("promo-empty", (object)promoEmpty, (string)null));
        return cases;
    }

    // One line per member: path=value. Floats as their bits, lists with capacity and version.
    static void Dump(object record, string path, StringBuilder o) {
        foreach (FieldInfo f in record.GetType().GetFields(BindingFlags.Public | BindingFlags.Instance)) {
            object v = f.GetValue(record);
            string at = path + f.Name;
            if (v == null) { o.Append(at).Append("=null\n"); continue; }
            if (v is float) {
                o.Append(at).Append("=0x").Append(BitConverter.ToUInt32(BitConverter.GetBytes((float)v), 0).ToString("x8")).Append('\n');
            } else if (v is bool) {
                o.Append(at).Append((bool)v ? "=true\n" : "=false\n");
            } else if (v is string) {
                o.Append(at).Append("=\"").Append((string)v).Append("\"\n");
            } else if (v is System.Collections.IList) {
                var list = (System.Collections.IList)v;
                int capacity = (int)v.GetType().GetProperty("Capacity").GetValue(v, null);
                int version = (int)v.GetType().GetField("_version", BindingFlags.NonPublic | BindingFlags.Instance).GetValue(v);
                o.Append(at).Append("=list size=").Append(list.Count).Append(" capacity=").Append(capacity)
                    .Append(" version=").Append(version).Append('\n');
                for (int i = 0; i < list.Count; ++i) {
                    if (list[i] == null) { o.Append(at).Append('[').Append(i).Append("]=null\n"); continue; }
                    Dump(list[i], at + "[" + i + "].", o);
                }
            } else {
                o.Append(at).Append('=').Append(Convert.ToString(v, System.Globalization.CultureInfo.InvariantCulture)).Append('\n');
            }
        }
    }

    static string DumpText(object record) {
        var o = new StringBuilder();
        o.Append("class=").Append(record.GetType().Name).Append('\n');
        Dump(record, "", o);
        return o.ToString();
    }

    static object Read(string file) {
        var f = new BinaryFormatter();
        f.Binder = new AnyLibraryBinder();
        using (var s = File.OpenRead(file)) return f.Deserialize(s);
    }

    static void Write(object record, string file, string library) {
        var f = new BinaryFormatter();
        if (library != null || record is OldPlayerDataSerializeable) f.Binder = new RenamingBinder(library);
        using (var s = File.Create(file)) f.Serialize(s, record);
    }

    static double Bench(string file, int n) {
        object record = Read(file);
        var f = new BinaryFormatter();
        var times = new List<double>();
        for (int batch = 0; batch < 31; ++batch) {
            var watch = Stopwatch.StartNew();
            for (int i = 0; i < n; ++i) {
                var m = new MemoryStream();
                f.Serialize(m, record);
                m.Position = 0;
                f.Deserialize(m);
            }
            watch.Stop();
            if (batch >= 6) times.Add(watch.Elapsed.TotalMilliseconds * 1000.0 / n);  // after warm-up
        }
        times.Sort();
        return times[times.Count / 2];
    }

    public static int Main(string[] args) {
        var utf8 = new UTF8Encoding(false);
        for (int i = 0; i < args.Length; ++i) {
            string command = args[i];
            if (command == "--") continue;
            if (command == "write") {
                string dir = args[++i];
                foreach (var c in Cases()) {
                    Write(c.Item2, Path.Combine(dir, c.Item1 + ".Gd"), c.Item3);
                    File.WriteAllText(Path.Combine(dir, c.Item1 + ".txt"),
                                      DumpText(Read(Path.Combine(dir, c.Item1 + ".Gd"))), utf8);
                }
            } else if (command == "dump") {
                string file = args[++i], output = args[++i];
                File.WriteAllText(output, DumpText(Read(file)), utf8);
            } else if (command == "rewrite") {
                string input = args[++i], output = args[++i];
                Write(Read(input), output, null);
            } else if (command == "bench") {
                string file = args[++i];
                int n = int.Parse(args[++i]);
                Console.WriteLine(Bench(file, n).ToString("F3", System.Globalization.CultureInfo.InvariantCulture));
            } else {
                Console.Error.WriteLine("unknown command " + command);
                return 2;
            }
        }
        return 0;
    }
}
